/*
 * Sorts animals by tag into predators and prey for the weapons, which treat the two differently;
 * no tag is in both lists, and an unlisted tag is in neither.
 */
#include "player/throwing/Hunting.h"

#include "core/Tags.h"
#include "player/voice/BrannocTalkManager.h"

bool Hunting::IsPredator(std::string_view tag) {
    return tag == Tags::Wolf || tag == Tags::DaEyu || tag == Tags::Snake;
}

bool Hunting::IsPrey(std::string_view tag) {
    return tag == Tags::Frog || tag == Tags::Bird || tag == Tags::Fish || tag == Tags::Tuzi || tag == Tags::Sijiaoshe ||
           tag == Tags::Yeya;
}

void Hunting::RemarkOnCatch() {
    BrannocTalkManager::instance->BrannocOrSefraTalk(BrannocTalkType::ToolCatchAnimal);
}
