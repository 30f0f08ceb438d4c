#pragma once
// One profession's portrait with its name, and a lock over it while the
// profession's achievement is not complete in the lasting marks of the settings save.
//
// Layout nodes: `frame_1` (frame), `img` (portrait), `Name` (the profession's name),
// `islock` (lock). No callbacks; the name follows `onLanguage`.

#include <optional>
#include <string>

#include "engine/events/EventDispatcher.h"
#include "packages/mvc/ViewBase.h"

namespace views {

class ProfessionItem : public mvc::ViewBase {
public:
    static constexpr mvc::Resource<ProfessionItem> RESOURCE_FILENAME{"Common.ProfessionItem"};

    // Shows the profession's picture and its lock; the key names a PROFESSION row.
    void setKey(const std::string& key);
    // The key last shown; none before setKey.
    const std::optional<std::string>& key() const { return key_; }

    // Whether the profession is still locked: its row asks for an achievement that is not marked true.
    static bool isLocked(const std::string& key);

protected:
    void onCreate() override;

private:
    // Writes the shown profession's name in the current language.
    void showName();
    void onLanguage() { showName(); }

    std::optional<std::string> key_;
};

}  // namespace views
