#include "components/GenericCharacterComponent.h"

GenericCharacterComponent::GenericCharacterComponent(std::shared_ptr<rt::Clip> clip)
    : character(std::move(clip)) {}
