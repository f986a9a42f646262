#version 430 core
// The sprite tinted by the particle's glow; the caller blends additively, so
// alpha scales how much light an ember adds.
in vec4 vGlow;

uniform sampler2D gSampler;

out vec4 outputColor;

void main() {
    outputColor = texture(gSampler, gl_PointCoord) * vGlow;
}
