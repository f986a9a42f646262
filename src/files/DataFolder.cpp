/*
 * Keeps one prefix in a function-local static, built on first use, and joins the fixed folder
 * names to it on each call.
 */
#include "files/DataFolder.h"

std::string& DataFolder::current() {
    static std::string prefix = std::string("../") + usualName + "/";
    return prefix;
}

void DataFolder::setPrefix(const std::string& prefix) { current() = prefix; }

std::string DataFolder::shaders() { return current() + "Shader/"; }

std::string DataFolder::textures() { return current() + "Textures/"; }

std::string DataFolder::sounds() { return current() + "Sounds/"; }
