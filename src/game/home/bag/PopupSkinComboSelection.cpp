/*
 * Lets the player combine an owned skin and weapon on one preview hero. Each panel adds an item
 * for every unlocked id that the configuration knows, then raises its click event with the
 * equipped id to set the first state. Items and popup listen to the same two events: a tap moves
 * the outline and dresses the hero, while only the select buttons pass the choice to
 * MainController.
 */
#include "game/home/bag/PopupSkinComboSelection.h"

#include "engine/ui/Button.h"
#include "game/core/config/ConfigLoader.h"
#include "game/core/hubs/MainController.h"
#include "game/core/model/MainModel.h"
#include "game/core/sound/SoundManager.h"
#include "game/home/bag/Gear.h"

namespace kivra {

REGISTER_COMPONENT(SkinSelectionItem);
REGISTER_COMPONENT(WeaponSelectionItem);
REGISTER_COMPONENT(PanelSkinSelection);
REGISTER_COMPONENT(PanelWeaponSelection);
REGISTER_COMPONENT(PopupSkinComboSelection);

void SelectionItem::Describe(Schema<SelectionItem>& schema)
{
    REQUIRED(m_tick);
    REQUIRED(m_outline);
}

// Both references are kept by the listeners, so chosen and equipped must outlive the item and must
// not be temporaries. Because equipped is read anew at each event, the tick can follow a later
// selection. With A equipped and B tapped, the tick stays on A and the outline goes to B.
void SelectionItem::Bind(const std::string& id, PictureRef avatar, Event<std::string>& chosen,
                         const std::string& equipped)
{
    m_avatar->picture = std::move(avatar);
    m_avatar->SetNativeSize();
    Listen(Get<Button>()->clicked, [id, &chosen] { chosen.Raise(id); });
    Listen(chosen, [this, id, &equipped](const std::string& previewed) {
        m_tick->SetActive(id == equipped);
        m_outline->SetActive(id == previewed);
    });
}

void SkinSelectionItem::Describe(Schema<SkinSelectionItem>& schema)
{
    schema.Base<SelectionItem>();
    schema.Required("m_skinAvatar", &SkinSelectionItem::m_avatar);
}

void SkinSelectionItem::Init(const std::string& skin)
{
    Bind(skin, ConfigLoader::config->GetPlayerAvatar(skin), PopupSkinComboSelection::skinOnClickEvent,
         MainModel::currentSkin);
}

void WeaponSelectionItem::Describe(Schema<WeaponSelectionItem>& schema)
{
    schema.Base<SelectionItem>();
    schema.Required("m_weaponAvatar", &WeaponSelectionItem::m_avatar);
}

void WeaponSelectionItem::Init(const std::string& weaponSkinName)
{
    // The configuration entry is used unchecked; PanelWeaponSelection::Init adds only weapons that
    // have one.
    Bind(weaponSkinName, ConfigLoader::config->GetWeapon(weaponSkinName)->avatar,
         PopupSkinComboSelection::weaponOnClickEvent, MainModel::currentWeapon);
}

void SelectionPanel::Describe(Schema<SelectionPanel>& schema)
{
    REQUIRED(m_skinItem);
    REQUIRED(m_itemContainer);
}

void SelectionPanel::AddItem(const std::string& id)
{
    const Ref<SelectionItem> item = Instantiate(m_skinItem, m_itemContainer);
    item->Object().SetActive(true);
    item->Init(id);
}

void PanelSkinSelection::Init()
{
    for (const std::string& skin : MainModel::unlockedSkins)
        if (ConfigLoader::config->GetSkin(skin))
            AddItem(skin);
    // Comes after the loop, because an item has to be listening to get its tick and outline.
    PopupSkinComboSelection::skinOnClickEvent.Raise(MainModel::currentSkin);
}

void PanelWeaponSelection::Init()
{
    for (const std::string& weapon : MainModel::unlockedWeapons)
        if (ConfigLoader::config->GetWeapon(weapon))
            AddItem(weapon);
    PopupSkinComboSelection::weaponOnClickEvent.Raise(MainModel::currentWeapon);
}

void PopupSkinComboSelection::Describe(Schema<PopupSkinComboSelection>& schema)
{
    REQUIRED(m_character);
    REQUIRED(m_panelSkinSelection);
    REQUIRED(m_panelWeaponSelection);
    MESSAGE(SelectSkin);
    MESSAGE(SelectWeapon);
    MESSAGE(BackOnClick);
}

void PopupSkinComboSelection::OnStart()
{
    // The skin panel raises its event first, and that already dresses the hero with m_weapon.
    // m_skin needs no such start, since the same event sets it.
    m_weapon = MainModel::currentWeapon;
    // Both listeners have to be in place before the panels' Init calls, whose events give the hero
    // its first outfit.
    Listen(skinOnClickEvent, &PopupSkinComboSelection::OnSkinClicked);
    Listen(weaponOnClickEvent, &PopupSkinComboSelection::OnWeaponClicked);
    m_panelSkinSelection->Init();
    m_panelWeaponSelection->Init();
}

void PopupSkinComboSelection::OnSkinClicked(const std::string& skin)
{
    m_skin = skin;
    Gear::Dress(*m_character, m_skin, m_weapon);
}

void PopupSkinComboSelection::OnWeaponClicked(const std::string& weapon)
{
    m_weapon = weapon;
    Gear::Dress(*m_character, m_skin, m_weapon);
}

void PopupSkinComboSelection::SelectSkin()
{
    SoundManager::PlaySound("click");
    MainController::SelectSkin(m_skin);
    // Raised again for the skin already previewed, so that the items compare themselves with the
    // equipped one anew and the tick moves.
    skinOnClickEvent.Raise(m_skin);
}

void PopupSkinComboSelection::SelectWeapon()
{
    SoundManager::PlaySound("click");
    MainController::SelectWeapon(m_weapon);
    weaponOnClickEvent.Raise(m_weapon);
}

// A choice that was only previewed is dropped here, as nothing but the select buttons passes it
// on.
void PopupSkinComboSelection::BackOnClick()
{
    SoundManager::PlaySound("click");
    MainController::ClosePopup(PopupType::SkinSelection);
}

} // namespace kivra
