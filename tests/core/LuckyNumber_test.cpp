// "Glückszahl setzen": the proposal advances the random state, cancel takes the proposal, any
// whole number becomes the state, anything else shows message 34 and changes nothing more.
#include "TestSupport.h"
#include "model/LuckyNumber.h"
#include "model/RunState.h"
#include "model/View.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

TEST(LuckyNumber, ProposalInputAndErrors) {
    struct Case {
        std::optional<std::string> answer;
        std::optional<uint32_t> state; ///< nullopt: the proposal shown
        bool error;
    };
    const Case cases[] = {
        {std::nullopt, std::nullopt, false},
        {"12345", 12345u, false},
        {"0", 0u, false},
        {"-1", 0xFFFFFFFFu, false},
        {"123456789", 123456789u, false},
        {"abc", std::nullopt, true},
    };
    test::ScriptedHost host;
    MainState state(host);
    for (const Case& c : cases) {
        state.run.random.setState(99);
        RandomGenerator expected(99);
        const uint32_t proposal = expected.next(99999);
        host.inputAnswers = {c.answer};
        host.messages.clear();
        const std::string statusBefore = state.view.status[1];
        onLuckyNumber(state);
        EXPECT_EQ(host.prompts.back(), "Ihre Glückszahl (1-99999999)?");
        if (c.error) {
            EXPECT_EQ(host.messages,
                      std::vector<std::string>{"Fehler bei Eingabe der Zufallszahl"});
            EXPECT_EQ(state.run.random.state(), expected.state());
        } else {
            EXPECT_TRUE(host.messages.empty());
            EXPECT_EQ(state.run.random.state(), c.state.value_or(proposal));
        }
        EXPECT_EQ(state.view.status[1], statusBefore);
    }
}

} // namespace
} // namespace tessaro
