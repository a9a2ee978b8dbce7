/*
 * Keeps at most one living pet of each kind, by copying a template from m_petList into pets and
 * destroying that copy on removal. An unknown or already present kind changes nothing.
 */
#include "game/hero/view/KVPlayerView.h"

#include "game/hero/pets/Pet.h"

namespace kivra {
namespace {

Ref<Pet> FirstOfKind(const std::vector<Ref<Pet>>& pets, PetType petType)
{
    // Entries can be null, so each is tested before its kind is read.
    const auto found =
        std::ranges::find_if(pets, [&](const Ref<Pet>& pet) { return pet && pet->GetPetType() == petType; });
    return found == pets.end() ? nullptr : *found;
}

} // namespace

bool KVPlayerView::HasPet(PetType petType) const
{
    return FirstOfKind(pets, petType) != nullptr;
}

void KVPlayerView::OnCreatePet(PetType petType)
{
    const Ref<Pet> source = FirstOfKind(m_petList, petType);
    if (source && !HasPet(petType))
        SetPetPos(petType, *pets.emplace_back(Instantiate(source, m_petTransform[0]->Position(), Parent())));
}

void KVPlayerView::SetPetPos(PetType petType, Pet& pet) const
{
    pet.SetTarget(m_petTransform[petType == PetType::KivraScout ? 1 : 0]);
}

void KVPlayerView::OnRemovePet(PetType petType)
{
    // Holds its own Ref, so erasing from the list cannot alter the value being compared.
    if (const Ref<Pet> pet = FirstOfKind(pets, petType)) {
        pet->Object().Destroy();
        std::erase(pets, pet);
    }
}

} // namespace kivra
