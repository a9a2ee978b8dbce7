/*
 * Looks up the first word of a line in the command table and hands the remaining words to its
 * handler. A null result is answered as an empty map, and a thrown std::exception as a map holding
 * its message.
 */
#include "tools/playtest/Driver.h"

#include "engine/base/Journal.h"

namespace kivra {

Driver::Driver()
{
    Journal::Enable(true);
    AddSceneCommands();
    AddGameCommands();
}

Value Driver::Execute(std::string_view line)
{
    try {
        Words words(line);
        const std::string name = words.Empty() ? "" : words.Word();
        const auto command = m_commands.find(name);
        if (command == m_commands.end())
            throw std::invalid_argument(fmt::format("unknown command '{}'", name));
        Value answer = command->second(words);
        return answer.IsNull() ? Value(Value::Map()) : answer;
    } catch (const std::exception& error) {
        return Value::Map{{"error", error.what()}};
    }
}

} // namespace kivra
