#pragma once

#include <string>
#include <vector>

#include "engine/render/picture.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace game {

/// "League 3".
std::string LeagueTitle(int league);

/// The island that stands for a league, and its name.
class LeagueEmblem : public engine::Component {
public:
    static void Describe(engine::Type<LeagueEmblem>& type);

    /// Leagues beyond the last share its island.
    void Show(int league);

private:
    engine::Ref<engine::Image> island;
    engine::Ref<engine::Label> placeName;
    /// In league order.
    std::vector<engine::Picture> islands;
};

}  // namespace game
