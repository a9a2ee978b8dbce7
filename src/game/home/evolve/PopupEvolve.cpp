/*
 * Fills the recycled rows of the evolve list from the config and the bought counts in MainModel,
 * and runs the popup around them. A row is set up when InitItemData gives it an index; after that
 * it reacts to GameController events and checks its nodes against the same counts. The second
 * tutorial click reaches both classes: row 0 stores the finished steps, while the popup gives back
 * scrolling and the back button.
 */
#include "game/home/evolve/PopupEvolve.h"

#include "game/core/GameConstant.h"
#include "game/core/config/ConfigLoader.h"
#include "game/core/hubs/GameController.h"
#include "game/core/hubs/MainController.h"
#include "game/core/model/MainModel.h"
#include "game/core/sound/SoundManager.h"
#include "game/home/evolve/EvolveTutorial.h"
#include "game/services/analytics/TrackingManager.h"

namespace kivra {

REGISTER_COMPONENT(EvolveTemplate);
REGISTER_COMPONENT(PopupEvolve);

void EvolveTemplate::Describe(Schema<EvolveTemplate>& schema)
{
    schema.Base<RecyclingItem>();
    FIELD(listNodeNormal);
    REQUIRED(nodeSpecial);
    REQUIRED(boardText);
    REQUIRED(boardImage);
    REQUIRED(poleImage);
    REQUIRED(boardUnlockSprite);
    REQUIRED(poleUnlockSprite);
    REQUIRED(hand1);
    REQUIRED(hand2);
}

void EvolveTemplate::OnCreate()
{
    // The pictures set in the scene are the locked look, so they are kept here before
    // ChangeBoardText can replace them.
    boardLockSprite = boardImage->picture;
    poleLockSprite = poleImage->picture;
    Listen(GameController::checkNewNormalNodeEvent, &EvolveTemplate::OnCheck);
    Listen(GameController::firstClickTurorialInEvolveEvent, &EvolveTemplate::firstClickTurorialInEvolve);
    Listen(GameController::secondClickTurorialInEvolveEvent, &EvolveTemplate::secondClickTurorialInEvolveEvent);
    Listen(GameController::resetHandTurorialInEvolveEvent, &EvolveTemplate::OnResetHandTurorial);
}

// ChangeBoardText switches only to the unlocked pictures, so a row reused for a higher level
// relies on this to look locked again.
void EvolveTemplate::OnDisable()
{
    boardImage->picture = boardLockSprite;
    poleImage->picture = poleLockSprite;
}

void EvolveTemplate::InitItemData(int index)
{
    // InitNode comes first because it sets currentIndex, which OnResetHandTurorial reads.
    InitNode(index);
    listNodeNormal.front()->isUseForHandTurorial = index == 0;
    OnResetHandTurorial();
    RecyclingItem::InitItemData(index);
}

void EvolveTemplate::InitNode(int index)
{
    currentIndex = index;
    const EvolveRow row = EvolveRow::At(index);
    const std::array upgrades{row.atk, row.hp, row.def};
    for (int position = 0; position < EvolveRules::kNodesPerRow; ++position) {
        EvolveNodeNormal& node = *listNodeNormal[position];
        node.SetUpgrade(upgrades[position]);
        node.SetLevelUnlock(row.level);
        // Normal nodes are numbered across rows. With three to a row, row 2 holds 6, 7 and 8; when
        // evolveNormalAmount is 7, node 6 is bought, node 7 may be offered and node 8 gets neither
        // state.
        const int number = index * EvolveRules::kNodesPerRow + position;
        if (number < MainModel::evolveNormalAmount)
            node.SetIsUnlock(false);
        else if (number == MainModel::evolveNormalAmount && EvolveRules::CanBuyNormal())
            node.SetCanUnlock();
    }
    ChangeBoardText(row.boardLevel);
    nodeSpecial->SetTimes(row.multiplier, row.stars);
    nodeSpecial->SetLevelUnlock(row.level);
    // Special nodes go one to a row, in row order: with evolveSpecialAmount at 2, rows 0 and 1
    // have theirs and only row 2 can be offered one.
    if (index < MainModel::evolveSpecialAmount)
        nodeSpecial->SetIsUnlock(false);
    TryUnlockSpecialNode();
}

void EvolveTemplate::ChangeBoardText(int text)
{
    if (ConfigLoader::GetCurrentTotalLevel() >= text) {
        boardImage->picture = boardUnlockSprite;
        poleImage->picture = poleUnlockSprite;
    }
    boardText->SetText(fmt::format("Level {}", text));
}

void EvolveTemplate::OnCheck()
{
    // A spare row must stay locked for whichever place it takes next.
    if (!Live())
        return;
    // Splits the count into the place of the next node: 7 bought, with three to a row, gives
    // position 1 in row 2.
    const int position = MainModel::evolveNormalAmount % EvolveRules::kNodesPerRow;
    EvolveNodeNormal& next = *listNodeNormal.at(position);
    if (MainModel::evolveNormalAmount / EvolveRules::kNodesPerRow == currentIndex && !next.IsUnlock()) {
        if (EvolveRules::CanBuyNormal())
            next.SetCanUnlock();
        next.PlayAnimation();
    }
    // Position 0 means that the bought nodes fill whole rows; the special node is then tried again
    // even if it is already on offer, which replays its animation.
    if (!nodeSpecial->IsUnlock() && (position == 0 || !nodeSpecial->CanUnlock()))
        TryUnlockSpecialNode();
}

void EvolveTemplate::TryUnlockSpecialNode()
{
    if (!EvolveRules::CanBuySpecial() || MainModel::evolveSpecialAmount != currentIndex)
        return;
    nodeSpecial->SetCanUnlock();
    nodeSpecial->PlayAnimation();
}

void EvolveTemplate::firstClickTurorialInEvolve()
{
    hand1->SetActive(false);
    hand2->SetActive(currentIndex == 0 && EvolveTutorial::Pending(EvolveTutorial::kBuy));
}

void EvolveTemplate::OnResetHandTurorial()
{
    hand1->SetActive(currentIndex == 0 && EvolveTutorial::Pending(EvolveTutorial::kOpenFrame));
    hand2->SetActive(false);
}

void EvolveTemplate::secondClickTurorialInEvolveEvent()
{
    // Rows of any index listen, so without this check each of them would raise the home event and
    // write the steps.
    if (currentIndex != 0)
        return;
    GameController::ClickTutorialOfEvolveInHomeSceneEvent();
    for (const char* step : {EvolveTutorial::kOpenPopup, EvolveTutorial::kOpenFrame, EvolveTutorial::kBuy})
        Preferences::SetInt(step, 1);
}

void PopupEvolve::Describe(Schema<PopupEvolve>& schema)
{
    REQUIRED(scrollRect);
    REQUIRED(backButton);
    REQUIRED(notifyText);
    REQUIRED(m_handCloseTutorial);
    MESSAGE(BackOnClick);
}

void PopupEvolve::OnCreate()
{
    Listen(GameController::secondClickTurorialInEvolveEvent, &PopupEvolve::secondClickTurorialInEvolveEvent);
    Listen(GameController::displayNotifyTextEvolveEvent, &PopupEvolve::OnDisplayNotifyText);
}

void PopupEvolve::OnStart()
{
    Log::Info("Scene: {}", EnumName(MainModel::currentSceneType));
    TrackingManager::ImpresstionsEvolve();
    // While this step is pending the player can neither scroll nor go back;
    // secondClickTurorialInEvolveEvent undoes both.
    if (EvolveTutorial::Pending(EvolveTutorial::kOpenFrame)) {
        scrollRect->horizontal = false;
        backButton->SetActive(false);
    }
}

void PopupEvolve::secondClickTurorialInEvolveEvent()
{
    scrollRect->horizontal = true;
    backButton->SetActive(true);
    m_handCloseTutorial->SetActive(true);
}

void PopupEvolve::BackOnClick()
{
    SoundManager::PlaySound("click");
    // The popup closes from the callback, so it stays open until ShowInterstitial runs it.
    GameController::ShowInterstitial(AdsInterstitialPlacement::POPUP_EVOLVE,
                                     [] { MainController::ClosePopup(PopupType::Evolve); });
}

void PopupEvolve::OnDisplayNotifyText(int type)
{
    // Each call makes a new notice. A type other than 0 or 1 leaves the copy with the text it came
    // with.
    const Ref<NotiText> notice = Instantiate(notifyText, Object());
    if (type == 1)
        notice->ChangeText(fmt::format("Reach level {}", EvolveRules::NextRowLevel()));
    else if (type == 0)
        notice->ChangeText("Unlock previous upgrades");
    notice->Object().SetActive(true);
}

} // namespace kivra
