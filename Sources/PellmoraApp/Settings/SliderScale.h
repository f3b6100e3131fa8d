#pragma once

#include <PellmoraCore/Configuration/NumberRange.h>
#include <PellmoraViews/Presenter.h>

namespace Pellmora {

/// What a slider needs beside its value: its range, its step, and the value in words.
[[nodiscard]] inline ViewRecord sliderScale(NumberRange range, double step, const QString& text)
{
    return {{"from", range.lowest}, {"to", range.highest}, {"step", step}, {"text", text}};
}

} // namespace Pellmora
