#pragma once

#include "engine/audio/SoundClip.h"
#include "engine/ui/Image.h"

namespace kivra {

class FadeGroup;
class Label;
class Skeleton;

/// Shows the road to the next boss when a level begins, until the player's first move.
class LevelProgressUI final : public Component {
public:
    static void Describe(Schema<LevelProgressUI>& schema);

private:
    void OnCreate() override;
    void OnShow();
    void OnInput();
    void Init();
    void AddNode(const std::string& levelPath, bool reached, bool current);
    void DoEffect();

    Ref<SceneObject> m_content;
    Ref<FadeGroup> m_canvas;
    Ref<Image> m_bossAvatar;
    // For a bonus or skin level, and for any other. Yellow marks the current one.
    std::array<PictureRef, 2> m_spritesYellow;
    std::array<PictureRef, 2> m_spritesGreen;

    bool m_stop = false;
};

/// Counts the waves of a running monster spawner.
class MonsterWavesUI final : public Component {
public:
    static void Describe(Schema<MonsterWavesUI>& schema);

private:
    void OnCreate() override;
    void OnStartWave(bool inWave, int currentWave, int totalWave);

    Ref<Label> waveText;
    Ref<Image> frame;
};

/// Shows off the hero in a skin and weapon that it has just taken.
class PopupCollectSkillEffect final : public Component {
public:
    static void Describe(Schema<PopupCollectSkillEffect>& schema);

    void ShowComlete() { SetShowing(false); }

private:
    void OnCreate() override;
    void OnShow(const std::string& skin, const std::string& weapon);
    void SetShowing(bool showing);

    Ref<Skeleton> m_spine;
    Ref<SceneObject> m_blockInput;
    Sound m_audio;

    bool m_showing = false;
};

} // namespace kivra
