/*
 * Holds the fixed script of the four acts that StartAnimationScene plays.
 */
#include "FrontEnd/Story/StoryActs.h"

#include <array>

const StoryAct& StoryAct::number(int act) {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // good. The entries stand in act order.
    static const std::array<StoryAct, kCount> acts{{
        {.document = "anime01.fl",
         .once = {"a_2/penguin1", "a_2/bear1"},
         .loops = {"a_1/ch1", "a_1/ob1", "a_3/penguin2", "a_3/bear2", "a_2/sun1", "a_2/cd1", "a_3/sun1",
                   "a_3/cd1"},
         .turns = {{"a_2", "a_2/penguin1", {"a_2/penguin2", "a_2/bear2"}}}},
        {.document = "anime02.fl",
         .once = {"b_1", "b_2/eat", "b_4/bar3", "b_4/penguin3"},
         .loops = {"b_3/happy", "b_1/cd1", "b_3/cd1", "b_4/cd1", "b_4/sun1"},
         .turns = {{"b_2", "b_2/eat", {"b_2/eat2"}}, {"b_4", "b_4/bar3", {"b_4/bar4", "b_4/penguin4"}}}},
        {.document = "anime03.fl",
         .once = {"c_1/car", "c_2/car3"},
         .loops = {"c_3/bear", "c_3/penguin", "c_2/cd1", "c_2/sun1", "c_3/cd1"},
         .turns = {{"c_1", "c_1/car", {"c_1/car2"}}}},
        {.document = "anime04.fl",
         .once = {"d_2/car5", "d_2/bear5", "d_2/penguin5"},
         .loops = {"d_1/penguin", "d_1/car", "d_1/sun1", "d_1/cd1"},
         .turns = {{"d_2", "d_2/bear5", {"d_2/car6", "d_2/penguin6", "d_2/bear6"}}}},
    }};
    // Act 1 is entry 0. For 0 or 5, at throws std::out_of_range, so the 0 that getAct gives before
    // the layer has entered must not be passed.
    return acts.at(act - 1);
}
