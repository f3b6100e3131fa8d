/*
 * Derives the identity of a made-up application from a number. A fixed table of sixteen looks
 * gives the name, glyph and color, and numbers past its end go round it again with a counter added
 * to the name. The identifier is built from that final name, so it differs between rounds too,
 * while glyph and color repeat.
 */
#pragma once

#include <QString>

#include <array>

namespace Pellmora {

/// One of the made-up applications that the sample tray program can be. Every number gives a different one.
struct SampleApplication {
    QString identifier;
    QString name;
    QString glyph;
    QString color;

    [[nodiscard]] static SampleApplication numbered(int number)
    {
        struct Look {
            const char* name;
            const char* glyph;
            const char* color;
        };
        static constexpr auto looks = std::to_array<Look>({
            {"Weather", "cloud-sun-fill", "#2f9bf0"},
            {"Chat", "chat-dots-fill", "#2fb457"},
            {"Mail", "envelope-fill", "#4c7df5"},
            {"Music", "music-note-beamed", "#f0436a"},
            {"Shield", "shield-lock-fill", "#14a89a"},
            {"Backup", "cloud-arrow-up-fill", "#8d6bf2"},
            {"Clips", "clipboard2-fill", "#e8912a"},
            {"Camera", "camera-fill", "#7f8b9c"},
            {"Agenda", "calendar-event-fill", "#ee5246"},
            {"Keys", "key-fill", "#d4a017"},
            {"Timer", "stopwatch-fill", "#f2742c"},
            {"Awake", "cup-hot-fill", "#b07d52"},
            {"Notes", "sticky-fill", "#dfb000"},
            {"Monitor", "cpu-fill", "#1ea7c4"},
            {"Phrases", "translate", "#6a78f0"},
            {"Colors", "palette-fill", "#cc56d6"},
        });
        // Number 18 gives 18 % 16 = 2, the look of Mail, and round 18 / 16 = 1, so the name is
        // "Mail 2" and the identifier "org.example.mail2". Numbers 0 to 15 are round 0 and keep
        // the bare name.
        const auto index = static_cast<std::size_t>(number);
        const Look& look = looks[index % looks.size()];
        const std::size_t round = index / looks.size();
        const QString name =
            QString::fromLatin1(look.name) + (round == 0 ? QString() : QStringLiteral(" %1").arg(round + 1));
        return {.identifier = QStringLiteral("org.example.") + name.toLower().remove(u' '),
                .name = name,
                .glyph = QString::fromLatin1(look.glyph),
                .color = QString::fromLatin1(look.color)};
    }
};

} // namespace Pellmora
