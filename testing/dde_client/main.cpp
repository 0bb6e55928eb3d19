// Holds one DDE conversation, for tests that need their client in another process.
//
//     dde_client SERVICE TOPIC [ITEM=TEXT | ITEM#WORD | COMMAND]...
//
// Succeeds when the conversation and each of its steps are accepted.

#include "platform/desktop/dde.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

constexpr int kFirstStep = 3;

bool Take(desktop::DdeConversation& conversation, const std::string& step)
{
    const std::size_t mark = step.find_first_of("=#");
    if (mark == step.npos)
        return conversation.Execute(step);
    const std::string item = step.substr(0, mark);
    const std::string value = step.substr(mark + 1);
    return step[mark] == '=' ? conversation.PokeText(item, value)
                             : conversation.PokeWord(item, QByteArray(value.c_str()).toUShort());
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    auto conversation = argc >= kFirstStep ? desktop::DdeConversation::Connect(argv[1], argv[2]) : std::nullopt;
    const auto accepted = [&](const char* step) { return Take(*conversation, step); };
    return conversation && std::all_of(argv + kFirstStep, argv + argc, accepted) ? EXIT_SUCCESS : EXIT_FAILURE;
}
