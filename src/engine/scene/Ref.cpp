/*
 * Implements weak references through cells that pair a serial number with an entity pointer. Every
 * entity takes a cell and a new serial, and a reference holds only while its serial matches the
 * cell's. Clearing the cell therefore empties all references at once, and a later entity in the
 * same cell cannot revive them.
 */
#include "engine/scene/Ref.h"

#include "engine/base/Faults.h"
#include "engine/base/PerWorld.h"

#include <deque>

namespace kivra {

WeakRef::WeakRef(const Entity* entity)
{
    if (entity)
        *this = entity->m_self;
}

bool WeakRef::Listening() const
{
    return *this && !m_cell->entity->m_ended;
}

void WeakRef::ThrowEmpty()
{
    throw std::logic_error("used an empty reference");
}

// Cells are reused and never freed, so a stale reference, even a static one, can always look at its own.
std::vector<WeakRef::Cell*>& Entity::FreeCells()
{
    static auto* free = new std::vector<WeakRef::Cell*>();
    return *free;
}

Entity::Entity()
{
    // A deque that grows at its end leaves its elements where they are, so pointers to cells stay
    // valid.
    static auto* cells = new std::deque<WeakRef::Cell>();
    static uint64_t lastSerial = 0;
    if (FreeCells().empty())
        FreeCells().push_back(&cells->emplace_back());
    m_self.m_cell = FreeCells().back();
    FreeCells().pop_back();
    m_self.m_serial = ++lastSerial;
    *m_self.m_cell = {m_self.m_serial, this};
}

Entity::~Entity()
{
    Retire();
}

void Entity::Retire()
{
    m_ended = true;
    // The destructor calls this again after an explicit Retire. Without the test the cell would be
    // listed as free twice and shared by two entities.
    if (!m_self)
        return;
    *m_self.m_cell = {};
    FreeCells().push_back(m_self.m_cell);
}

Entity& Entity::WorldLifetime()
{
    static Entity& lifetime = PerWorld<Entity>();
    return lifetime;
}

void ReportException(const Entity* culprit)
{
    const std::string place = culprit ? culprit->Path() : std::string();
    try {
        // Rethrows the exception being handled to learn its type, so this function must be called
        // from within a catch block.
        throw;
    } catch (const std::exception& exception) {
        Faults::Report(place.empty() ? exception.what() : place + ": " + exception.what());
    }
}

} // namespace kivra
