#pragma once

#include <PellmoraCore/Palette/PaletteItem.h>

#include <QHash>
#include <QImage>

namespace Pellmora {

/// Draws the capsules that stand for spacers and groups in the layout editor, and keeps the recent ones.
class PalettePill {
public:
    static constexpr int height = 22;
    static constexpr qsizetype cacheLimit = 64;

    /// `darkContent` is for a light ground. A symbol that is not known is left out.
    [[nodiscard]] QImage image(PaletteItem::Kind kind, const QString& text, const QString& symbol,
                               bool darkContent) const;
    [[nodiscard]] QImage image(const PaletteItem& item, bool darkContent) const;

private:
    mutable QHash<QString, QImage> m_cache;
};

} // namespace Pellmora
