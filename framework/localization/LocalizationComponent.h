#pragma once

#include "framework/core/Controller.h"

namespace VaskFramework {

/// Sets its node's text and font from the language table whenever the node becomes active.
class LocalizationComponent : public Controller {
public:
    /// Takes the font that the table names under "/tmpFont" instead of "/font".
    bool isTMP = false;
    std::string localizationText;

    /// Shows the text for a key, without keeping the key. A key that the table lacks changes nothing.
    void SetLocalization(const std::string& localText);

    void Describe(Fields& fields) override;

private:
    void OnEnable() override { SetLocalization(localizationText); }
};

} // namespace VaskFramework
