1. What is the main purpose of Frances Kilgore's speech?
   A. To teach new volunteers how to tell hawks from sparrows
   B. To honor Gordon Haskett on the day he retires from the count
   C. To ask the town to pay for a larger count next winter
  *D. To say why the count matters and what to do today
2. How did Gordon Haskett organize the first count in the valley?
   A. He asked sixty-three friends to watch the river at dawn
   B. He counted every bird in the valley himself in one day
   C. He borrowed the plan of a group of hunters in the valley
  *D. He split the map into five parts, one for each friend
3. What tradition had the idea of a bird count been meant to replace?
   A. A contest to see who could feed the most birds
  *B. A contest to see who could shoot the most birds
   C. A holiday walk to the frozen river below the dam
   D. A yearly count of the eagles' nests in the valley
4. Why does the speaker say that a single count tells "almost nothing"?
  *A. One day's numbers depend on chance things like the weather
   B. Most volunteers cannot name all the birds they see on one day
   C. The birds of the valley move away before the count begins
   D. Scientists only accept records made over a whole winter
5. What does the word "snapshot" most likely mean as the speaker uses it?
   A. A photograph of a rare bird taken by a volunteer
   B. A count that is added to the records from across the continent
   C. A quick guess made when a bird is not clearly seen
  *D. A view of a single moment that may not show the pattern
6. What does the story of the bald eagles show the audience?
   A. That the pesticide was banned because of the count's records
   B. That eagles always gather near open water below a dam
  *C. That a long record can show a species slowly recovering
   D. That new counters see more eagles than experienced ones
7. What does the speaker admit about the decline of the evening grosbeaks?
   A. It was caused by the same pesticide that harmed eagles
  *B. The valley's own count alone cannot explain why it happened
   C. The early counters probably counted the flocks twice
   D. The birds have simply moved to feeders in another valley
8. What should a volunteer do if unsure which species a bird is?
  *A. Write down only what is certain, such as "hawk"
   B. Guess the species that seems the most likely
   C. Leave the bird off the tally sheet altogether
   D. Follow the bird until it can be named for certain
9. Why does the speaker say first-time counters are as valuable as experienced ones?
   A. They can cover more ground because they walk faster
  *B. They notice common birds that others have stopped seeing
   C. They are more careful to count each bird only a single time
   D. They are less likely to wander onto the river's ice
10. Which statement best describes the tone of the speech?
   A. Worried and gloomy about the future of the valley's birds
   B. Strict and formal, like a list of rules for a contest
  *C. Warm and humorous, but serious about the count's value
   D. Proud and boastful about the size of this year's group
