1. What is the author's main claim in the essay?
   A. Towns should replace every old streetlight with an LED lamp
  *B. Towns should set out to reduce the light they shed at night
   C. Towns should ban outdoor lighting after midnight every night
   D. Towns should build observatories so people can see the stars
2. Why does the author begin with the study published in 2016?
   A. To prove that satellites now cause most light pollution
   B. To argue that children today are less curious than before
  *C. To show just how widely the view of the night sky has been lost
   D. To show that the problem is worse in Europe than elsewhere
3. According to the essay, how can a shielded fixture save electricity?
  *A. Less light escapes, so a dimmer bulb can do the same job
   B. It uses a warmer color that needs less power to run
   C. It can be switched off after midnight by a timer
   D. It lasts longer and so needs replacing less often
4. Why do newly hatched sea turtles often fail to reach the water near lit roads and hotels?
   A. The lights make the sand too warm for them to crawl across
   B. Birds drawn to the lights catch them before they reach the sea
  *C. They head toward the brightest horizon, which now lies inland
   D. The lights keep them inside their nests until the sun rises
5. Why does the author say "I do not wish to exaggerate what is known" about sleep?
  *A. To show fairness by noting that the research is unfinished
   B. To admit that light at night has no effect on human sleep
   C. To suggest that screens, not streetlights, are the real cause
   D. To warn that darker streets might disturb people's sleep
6. How does the author answer the objection that darker streets are less safe?
   A. By arguing that safety matters less than a view of the stars
  *B. By arguing that glare can make it harder to see, not easier
   C. By showing that darker streets always have less crime
   D. By proposing that people should avoid walking after dark
7. What does the word "mixed" most likely mean in the phrase "have produced mixed results"?
  *A. Not all pointing to the same conclusion
   B. Blended together into a single clear answer
   C. Collected by scientists from several countries
   D. Based on a mixture of day and night studies
8. Why does the author mention the growth of the lit area of Earth between 2012 and 2016?
   A. To argue that the lit area will keep growing whatever towns decide
   B. To prove that LED lamps use more electricity than the older lamps
   C. To show that satellites cannot measure light pollution accurately
  *D. To show that more efficient lamps have not by themselves meant darkness
9. What can the reader infer is the purpose of the example of Flagstaff?
  *A. To show that a town can limit its lighting and still do well
   B. To show that only towns near observatories can limit their lights
   C. To suggest that observatories should pay for dark-sky rules
   D. To prove that rules from 1958 are too old to work today
10. Near the end, why does the author compare pouring light into the sky to pouring dye into a river?
   A. To show that light pollution also harms the water in our rivers
   B. To suggest that both problems can be solved by the same law
   C. To argue that light pollution is worse than water pollution
  *D. To present the night sky as a shared resource worth protecting
