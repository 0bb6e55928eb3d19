/*
 * Keeps the methods that windows register in one process-wide list, from which Call looks them up
 * by class and method name. The presence flag is separate: it only decides what QAPOPEN answers.
 */
#include "standins/twaide/twaide.h"

namespace twaide {
namespace {

struct Registration {
    const void* window;
    std::string className;
    std::string name;
    Method method;
};

bool isPresent = false;
std::vector<Registration> registrations;

} // namespace

bool QAPOPEN()
{
    return isPresent;
}

// Inserts at the front, so that Call meets the newest registration first. The names are copied;
// the window pointer is only a key and is never dereferenced.
void QAPREGISTER(const void* window, std::string_view className, std::string_view name, Method method)
{
    registrations.insert(registrations.begin(), {window, std::string(className), std::string(name), std::move(method)});
}

// Removes every method registered under this pointer.
void QAPCLOSE(const void* window)
{
    std::erase_if(registrations, [&](const Registration& each) { return each.window == window; });
}

void SetPresent(bool present)
{
    isPresent = present;
}

std::optional<QStringList> Call(std::string_view className, std::string_view name, int argument)
{
    for (const Registration& each : registrations) {
        if (each.className == className && each.name == name)
            return each.method(argument);
    }
    return std::nullopt;
}

} // namespace twaide
