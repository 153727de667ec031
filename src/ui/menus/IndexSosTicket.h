#pragma once

#include "engine/ui/Graphics.h"
#include "ui/menus/BaseIndex.h"

/// The rescue (SOS) tickets that online play over the internet uses up. An advert earns one a day, up to a stock of 30.
class IndexSosTicket : public BaseIndex {
public:
    void Bind(engine::Fields& field) override;

    void OpenIndex() override;
    void ShowTicketNum() override;

private:
    void WatchAdToGet();

    engine::Ref<engine::Group> watchBtn;
    engine::Ref<engine::Text> contentText;
};
