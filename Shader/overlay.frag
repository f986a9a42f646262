#version 430 core

in vec2 atlasAt;
in vec4 shapeColour;
in float fromAtlas;

// Grey glyph coverage: white where a glyph is.
uniform sampler2D atlas;

out vec4 fragColor;

void main() {
    float coverage = fromAtlas > 0.5 ? texture(atlas, atlasAt).r : 1.0;
    fragColor = vec4(shapeColour.rgb, shapeColour.a * coverage);
}
