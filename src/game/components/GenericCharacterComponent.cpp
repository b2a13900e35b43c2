/*
 * Stores the shared clip that subclasses work on as character.
 */
#include "components/GenericCharacterComponent.h"

GenericCharacterComponent::GenericCharacterComponent(rt::CreateKey, std::shared_ptr<rt::Clip> clip)
    : character(std::move(clip)) {}
