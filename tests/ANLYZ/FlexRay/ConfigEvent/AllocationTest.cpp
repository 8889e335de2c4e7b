#include "ConfigEventTest.h"

#include <cstdlib>

namespace
{
size_t sAllocations = 0;
}

// Not inlined, or the optimiser sees malloc paired with delete and warns.
[[gnu::noinline]] void* operator new(size_t size, const std::nothrow_t&) noexcept
{
    ++sAllocations;
    return std::malloc(size);
}

[[gnu::noinline]] void* operator new(size_t size)
{
    if (void* block = operator new(size, std::nothrow))
        return block;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* block) noexcept
{
    std::free(block);
}

[[gnu::noinline]] void operator delete(void* block, size_t) noexcept
{
    std::free(block);
}

TEST_F(ConfigEventTest, MatchingAllocatesNothing)
{
    const auto frame = Frame(20, 0, 1, 1);
    const auto pdu = Pdu("Speed");
    const VConfigFlexRayMessageEx message(5, 1);
    const VConfigFlexRayMessageRange range(5, 30, {1});
    const VConfigFlexRayServiceType service(VERudIva::kServiceNm, 1);
    const VConfigFlexRayNode ecu("Esp", "Chassis", {1});
    const VIFrReceiveMsg records[] = {MakeFrameRecord({5}), MakeFrameRecord({26}), MakeFrameRecord({40}),
                                      MakeFrameRecord({70}), MakePduRecord(kSpeed)};

    const size_t atStart = sAllocations;
    EXPECT_TRUE(Selects(ecu, records[0]));
    const size_t afterFirstMatch = sAllocations;
    EXPECT_GT(afterFirstMatch, atStart) << "the ECU event collects its objects once";

    int matches = 0;
    for (const VConfigEvent* config :
         std::initializer_list<const VConfigEvent*>{frame.get(), pdu.get(), &message, &range, &service, &ecu})
        for (const VIFrReceiveMsg& record : records)
            matches += Selects(*config, record);
    EXPECT_EQ(sAllocations, afterFirstMatch);
    EXPECT_EQ(matches, 1 + 1 + 1 + 2 + 1 + 3);
}
