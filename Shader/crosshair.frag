#version 430 core

out vec4 fragColor;

void main() {
    // Dark and light pixels in turn: against the pale sky the dark ones show,
    // against grass, rock or water the light ones do.
    float light = mod(floor(gl_FragCoord.x) + floor(gl_FragCoord.y), 2.0);
    fragColor = vec4(vec3(light), 1.0);
}
