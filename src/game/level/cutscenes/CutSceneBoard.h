#pragma once

#include "engine/scene/Component.h"

namespace kivra {

class Image;
class Label;

/// A question within a cutscene, and what each answer does to its timeline.
class CutSceneBoardTrigger final : public Component {
public:
    enum class ActionType { Continue, ActiveGroup, Stop };

    static void Describe(Schema<CutSceneBoardTrigger>& schema);

    /// A signal: shows the board.
    void OnTrigger();
    /// A signal: the stretch that plays on behind a board that does not pause is over.
    void OnFastEnd();

    std::string mesage;
    std::string textOk = "OK";
    std::string textCancel = "CANCEL";
    std::vector<std::string> okGroups;
    std::vector<std::string> cancelGroup;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnBoardResult(bool isOk);
    void ChooseBranch(bool isOk);
    void PlayChosenBranch() const;

    ActionType m_okAction = ActionType::Continue;
    ActionType m_cancelAction = ActionType::Stop;
    bool m_showAds = false;
    int m_timeWaiting = -1; // seconds; no countdown unless above 0
    bool m_hasToPause = true;

    bool m_trigger = false;
    bool m_result = false;
};

/// The board on the in-level screen that asks a cutscene's question.
class CutSceneUI final : public Component {
public:
    static void Describe(Schema<CutSceneUI>& schema);

    void OnBoardOk();
    void OnBoardCancel();

private:
    void OnCreate() override;
    void OnBoard(const std::string& message, const std::string& textOk, const std::string& textCancel, bool showAds,
                 int timeWait, bool cutscenePaused);
    void ApplyStyle();
    void AnimateOkButton();
    Routine ICountDown(float timeWait);
    void Dismiss();

    Ref<SceneObject> m_board;
    Ref<SceneObject> m_messageBox;
    Ref<Label> m_textMessage, m_textOk, m_textCancel;
    Ref<SceneObject> m_buttonOk, m_buttonCancel;
    Ref<SceneObject> m_iconAds;
    Ref<Image> m_timeProgress; // its parent is the bar's frame

    bool m_showAds = false;
};

} // namespace kivra
