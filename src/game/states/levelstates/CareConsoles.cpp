#include "states/levelstates/CareState.h"

void CareState::showColorConsole() {}

void CareState::showMultiColorConsole() {}

void CareState::showPlasterConsole() {}

void CareState::onConsoleClosed() {}

void CareState::setBandageColor(std::uint32_t, std::optional<std::string>) {}

void CareState::setMultiBandageColor(std::uint32_t, std::optional<std::string>) {}

void CareState::setPlaster(std::uint32_t, std::optional<std::string>) {}
