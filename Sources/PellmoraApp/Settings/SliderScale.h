#pragma once

#include <PellmoraApp/Views/Presenter.h>
#include <PellmoraCore/Configuration/NumberRange.h>

namespace Pellmora {

/// What a slider needs beside its value: its range, its step, and the value in words.
[[nodiscard]] inline ViewRecord sliderScale(NumberRange range, double step, const QString& text)
{
    return {{"from", range.lowest}, {"to", range.highest}, {"step", step}, {"text", text}};
}

} // namespace Pellmora
