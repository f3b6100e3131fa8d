/*
 * Reads and writes the dismiss duration of agents as its raw text, and accepts one special word
 * when reading.
 */
#include <PellmoraCore/Shelf/ShelfChoices.h>

#include <PellmoraFoundation/Json/Document.h>

namespace Pellmora {

ShelfAgentDismissDuration Json::Codec<ShelfAgentDismissDuration>::read(const Reader& reader)
{
    const QString text = reader.text();
    // Tested before the raw values, so this word becomes tenMinutes and is written back as that
    // case's raw value.
    if (text == u"never")
        return ShelfAgentDismissDuration::tenMinutes;
    if (const auto duration = fromRawValue<ShelfAgentDismissDuration>(text))
        return *duration;
    reader.fail(u"未知的完成项保留时长："_s + text); // Not translated: the preferences fall back to their default.
}

void Json::Codec<ShelfAgentDismissDuration>::write(Writer writer, ShelfAgentDismissDuration value)
{
    writer.setText(rawValue(value));
}

} // namespace Pellmora
