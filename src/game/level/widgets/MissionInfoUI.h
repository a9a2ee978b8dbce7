#pragma once

#include "engine/scene/Component.h"

namespace kivra {

class DisplayClaimRewardIcon;
class Label;

/// One row of the mission panel.
class MissionInfoSingleUI final : public Component {
public:
    static void Describe(Schema<MissionInfoSingleUI>& schema);

    void ChangeNameText(const std::string& text);
    void ChangeProgressText(const std::string& text);
    // These two turn their text green.
    void ChangeNameTextComplete();
    void ChangeColorProgressText();

private:
    Ref<Label> nameText;
    Ref<Label> progressText;
};

/// The sliding panel of the HUD with the world's first three missions, or with the boss of a trial.
class MissionInfoUI final : public Component {
public:
    static void Describe(Schema<MissionInfoUI>& schema);
    /// "Dark Scarecrow" for "bossDarkScarecrow".
    static std::string BossTitle(std::string_view bossName);

    void OnClick();

private:
    static constexpr size_t kRows = 3;

    void OnCreate() override;
    void OnStart() override;
    void ShowBoss();
    void ShowMissions();
    void OnUpdateMissionInfo();
    void ShowKills();
    void UpdateMissions();
    void SlideOutLater();
    void SlideTo(float x);
    void CollectRewards();

    Ref<Label> levelName;
    Ref<Label> levelText;
    std::array<Ref<MissionInfoSingleUI>, kRows> listMission;
    Ref<SceneObject> noti;
    Ref<DisplayClaimRewardIcon> displayClaimRewardIcon;
    bool isRightSide = true;

    int currentWorld = 0;
    int bossAmount = 1;
    int bossKilled = 0;
    bool isDisplay = true;
    bool firstInit = true;
    std::array<bool, kRows> checkList = {}; // seen completed
};

/// Switches on the mission panel of the side that a remote value chooses.
class MissionBounty final : public Component {
public:
    static void Describe(Schema<MissionBounty>& schema);

private:
    void OnStart() override;

    Ref<MissionInfoUI> m_missionInfoUiLeft;
    Ref<MissionInfoUI> m_missionInfoUiRight;
};

} // namespace kivra
