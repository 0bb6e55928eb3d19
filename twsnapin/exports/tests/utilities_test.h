#pragma once

#include "standins/site/builder.h"
#include "testing/core/site_test.h"
#include "twsnapin/exports/twsnapin.h"
#include "twsnapin/util/product_ini.h"
#include "twsnapin/util/trace.h"

#include <vector>

namespace twtest {

/// A caller's buffer on the heap, where the sanitizer sees every byte written beyond it.
class Buffer {
public:
    explicit Buffer(std::string_view text = "untouched", std::size_t size = TW_PATH_SIZE)
        : bytes_(std::max(size, text.size() + 1))
    {
        text.copy(bytes_.data(), text.size());
    }

    operator char*() { return bytes_.data(); }
    std::string Text() const { return bytes_.data(); }
    std::string Bytes(std::size_t count) const { return {bytes_.data(), count}; }

private:
    std::vector<char> bytes_;
};

/// Leaves the utilities' settings as they are at load.
class UtilitiesTest : public SiteTest {
protected:
    ~UtilitiesTest() override
    {
        twnet::ResetTrace();
        twnet::ResetStoredNames();
    }
};

} // namespace twtest
