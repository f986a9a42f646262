#include "screens/MenuLayer.h"

#include "language/Letters.h"

#include <backends/imgui_impl_opengl3.h>
#include <imgui.h>
#include <imgui_freetype.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <utility>

namespace {

// The game's panels: dark and translucent, the focus a muted gold.
void styleLikeThePanels() {
    ImGuiStyle& style = ImGui::GetStyle();
    ImGui::StyleColorsDark(&style);
    style.WindowRounding = 0.0f;
    style.WindowBorderSize = 0.0f;
    style.FrameRounding = 2.0f;
    ImVec4* colours = style.Colors;
    colours[ImGuiCol_WindowBg] = ImVec4(0.0f, 0.0f, 0.0f, 0.7f);
    colours[ImGuiCol_ChildBg] = ImVec4(0.0f, 0.0f, 0.0f, 0.0f);
    colours[ImGuiCol_Header] = ImVec4(0.4f, 0.31f, 0.08f, 0.95f);
    colours[ImGuiCol_HeaderHovered] = ImVec4(0.45f, 0.38f, 0.2f, 0.35f);
    colours[ImGuiCol_HeaderActive] = ImVec4(0.6f, 0.5f, 0.25f, 0.85f);
    colours[ImGuiCol_FrameBg] = ImVec4(0.2f, 0.2f, 0.2f, 0.8f);
    colours[ImGuiCol_FrameBgHovered] = ImVec4(0.3f, 0.27f, 0.18f, 0.8f);
    colours[ImGuiCol_FrameBgActive] = ImVec4(0.4f, 0.35f, 0.2f, 0.8f);
    colours[ImGuiCol_ButtonActive] = ImVec4(0.6f, 0.5f, 0.25f, 0.85f);
    colours[ImGuiCol_ScrollbarGrab] = ImVec4(0.4f, 0.4f, 0.4f, 0.8f);
    colours[ImGuiCol_SliderGrab] = ImVec4(0.8f, 0.7f, 0.4f, 1.0f);
    colours[ImGuiCol_SliderGrabActive] = ImVec4(0.95f, 0.85f, 0.5f, 1.0f);
    colours[ImGuiCol_CheckMark] = ImVec4(0.95f, 0.85f, 0.5f, 1.0f);
    colours[ImGuiCol_Button] = ImVec4(0.2f, 0.2f, 0.2f, 0.8f);
    colours[ImGuiCol_ButtonHovered] = ImVec4(0.45f, 0.38f, 0.2f, 0.8f);
    // A row's name stands level with the value beside it.
    style.SelectableTextAlign = ImVec2(0.0f, 0.5f);
}

}  // namespace

MenuLayer::MenuLayer(std::string fontPath) : fontPath(std::move(fontPath)) {
    IMGUI_CHECKVERSION();
    context = ImGui::CreateContext();
    ImGui::SetCurrentContext(context);
    ImGuiIO& io = ImGui::GetIO();
    // No imgui.ini beside the game: the panels place themselves each frame.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    io.UserData = this;
    io.Fonts->FontBuilderIO = ImGuiFreeType::GetBuilderForFreeType();
    styleLikeThePanels();
    ImGui_ImplOpenGL3_Init("#version 430 core");
}

MenuLayer::~MenuLayer() {
    ImGui::SetCurrentContext(context);
    ImGui_ImplOpenGL3_Shutdown();
    ImGui::DestroyContext(context);
}

ImFont* MenuLayer::titleFont() { return ImGui::GetIO().Fonts->Fonts.back(); }

// However much the captions ask, a panel keeps half of the window.
ImVec2 MenuLayer::panelRoom() {
    const ImGuiIO& io = ImGui::GetIO();
    const float kept = static_cast<const MenuLayer*>(io.UserData)->keptClear;
    return ImVec2(io.DisplaySize.x, std::max(io.DisplaySize.y * 0.5f, io.DisplaySize.y - kept));
}

// The atlas is built again only when the size changes: a resize, or a new
// text scale. Everything else in the panels is measured from it, never
// scaled again after it.
void MenuLayer::fitFont(float pixels) {
    if (pixels == fontPixels) return;
    fontPixels = pixels;
    ImGuiIO& io = ImGui::GetIO();
    io.Fonts->Clear();
    const bool own = std::filesystem::exists(fontPath);
    for (const float size : {pixels, std::round(pixels * titleScale)}) {
        ImFontConfig config;
        config.SizePixels = size;
        if (own) {
            io.Fonts->AddFontFromFileTTF(fontPath.c_str(), size, &config, Letters::glyphRanges());
        } else {
            io.Fonts->AddFontDefault(&config);
        }
    }
    ImGui_ImplOpenGL3_DestroyFontsTexture();
    ImGui_ImplOpenGL3_CreateFontsTexture();
    // In whole pixels: ImGui places each line on a whole pixel, so rows
    // keep a pitch the scrolling can count on.
    const auto share = [pixels](float of) { return std::round(pixels * of); };
    ImGuiStyle& style = ImGui::GetStyle();
    style.WindowPadding = ImVec2(share(0.6f), share(0.35f));
    style.ItemSpacing = ImVec2(share(0.5f), share(0.15f));
    style.FramePadding = ImVec2(share(0.3f), share(0.1f));
    style.GrabMinSize = share(0.6f);
    style.ScrollbarSize = share(0.6f);
}

void MenuLayer::begin(const MenuInput& input, int width, int height, float textScale, float seconds, float keptClear) {
    ImGui::SetCurrentContext(context);
    this->keptClear = keptClear;
    fitFont(std::max(8.0f, std::round(static_cast<float>(height) / linesInWindow * textScale)));
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(static_cast<float>(width), static_cast<float>(height));
    io.DeltaTime = seconds > 0.0f ? seconds : 1.0f / 60.0f;
    io.MousePos = ImVec2(input.pointerX, input.pointerY);
    // A click shorter than the frame still reaches the rows.
    io.MouseDown[0] = input.pointerDown || input.pointerPressed;
    io.MouseWheel = input.wheel;
    ImGui_ImplOpenGL3_NewFrame();
    ImGui::NewFrame();
}

void MenuLayer::end() {
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}
