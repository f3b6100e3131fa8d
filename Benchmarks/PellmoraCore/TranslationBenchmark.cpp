/*
 * Times translation into English for three kinds of text: a fixed sentence, one with its numbers
 * already filled in, and one that is English already.
 */
#include <PellmoraCore/Localization/L10n.h>

#include <benchmark/benchmark.h>

namespace Pellmora {
namespace {

void translate(benchmark::State& state, const QString& text)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(L10n::translate(text, InterfaceLanguage::english));
}

BENCHMARK_CAPTURE(translate, row, "按保存的布局整理菜单栏。");
BENCHMARK_CAPTURE(translate, filledTemplate, "已核验 3 / 12 次移动");
BENCHMARK_CAPTURE(translate, unknown, "The title of some other program's item");

} // namespace
} // namespace Pellmora
