#pragma once
// Test support for the games: a site in a temporary folder with a reader's
// folder and the game text folders, alerts recorded instead of shown, a
// scripted random source, a fixed-width measurer and a recording sound
// player. Included by tests only.

#include "base/Files.h"
#include "base/TempFolder.h"
#include "games/GameBase.h"
#include "games/GameTextMeasurer.h"
#include "shell/ObjUtils.h"
#include "shell/Platform.h"
#include "shell/QorAlert.h"

#include <deque>
#include <string>
#include <vector>

namespace qor::testing_games {

struct GameSite {
    GameSite() : external(dir.path() + "/"), user(external + "Users/Reader/")
    {
        AppFolders f;
        f.external = external;
        f.internal = external + "Quorlinth/Resources/";
        f.sharedSupport = external + "Quorlinth/SharedSupport/";
        ObjUtils::setFolders(f);
        fs::makeFolders(user);
        for (int g = 1; g <= 5; ++g)
            fs::makeFolders(external + "Library/Game" + std::to_string(g));
        PlatformServices services;
        services.alerts = &alerts;
        installPlatform(services);
    }
    ~GameSite() { installPlatform({}); }

    std::string textPath(int game, const std::string& name) const
    {
        return external + "Library/Game" + std::to_string(game) + "/" + name;
    }
    void putText(int game, const std::string& name, const std::string& bytes) const
    {
        fs::writeFileAtomic(textPath(game, name), bytes);
    }
    std::string read(const std::string& path) const
    {
        std::string out;
        fs::readFile(path, out, 1 << 24);
        return out;
    }
    // The texts of the alerts shown (their keys, as no table is loaded).
    std::vector<std::string> alertTexts() const
    {
        std::vector<std::string> out;
        for (const auto& a : alerts.shown)
            out.push_back(a.message);
        return out;
    }

    TempFolder dir;
    std::string external;
    std::string user;
    RecordingAlerts alerts;
};

// Numbers from a script, then 0, 1, 2, ... (so shuffles always finish).
struct ScriptedRandom final : GameRandom {
    std::deque<int> script;
    int counter = 0;
    int next() override
    {
        if (script.empty())
            return counter++;
        int v = script.front();
        script.pop_front();
        return v;
    }
};

// Every byte `advance` points wide, every line `height` points high.
struct FixedMeasurer final : GameTextMeasurer {
    FixedMeasurer(double advance, double height) : advance(advance), height(height) {}
    double textWidth(std::string_view bytes) override { return advance * static_cast<double>(bytes.size()); }
    double textHeight(std::string_view) override { return height; }
    double advance;
    double height;
};

struct RecordingSounds final : GameSounds {
    std::vector<GameSound> played;
    void play(GameSound s) override { played.push_back(s); }
};

// Lines joined with CR LF after each one.
inline std::string crlfLines(const std::vector<std::string>& lines)
{
    std::string out;
    for (const auto& l : lines)
        out += l + "\r\n";
    return out;
}

} // namespace qor::testing_games
