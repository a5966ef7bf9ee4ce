1. Which statement best describes the narrator?
   A. He is nervous and asks his cousin for help with everything
   B. He is lazy and never planned for the afternoon at all
   C. He is embarrassed and admits that the day went badly
  *D. He is sure of himself but does not see his own mistakes
2. What did Declan's aunt mention as she left?
   A. Birdie was not allowed to eat pancakes for lunch
   B. The smoke detector in the hallway was too sensitive
  *C. Mrs. Albright next door had a key to the house
   D. The spare key was hidden under the back doormat
3. What happened when Declan made pancakes?
  *A. They burned and set off the smoke detector
   B. Birdie refused to eat them and went to bed
   C. They came out perfectly, just like the photo
   D. The pan caught fire, and a neighbor came over
4. What does the word "oversensitive" most likely mean as Declan uses it?
   A. Very good at finding real smoke
   B. Easily upset when people criticize it
   C. Broken and in need of new batteries
  *D. Quick to go off when it should not
5. What did Birdie do while Declan was "considering the situation"?
  *A. Opened the windows and fanned the detector
   B. Called Mrs. Albright to come and help them
   C. Took the smoking pan outside to the porch
   D. Turned off the stove and hid in her room
6. How did Declan and Birdie get back into the house?
  *A. Birdie brought Mrs. Albright, who had a key
   B. Declan climbed in through a kitchen window
   C. Declan found the spare key under a flowerpot
   D. Their aunt came home early and let them in
7. What can the reader infer about why Birdie went next door?
   A. She was bored by Declan's strategy and wanted to play
  *B. She remembered that Mrs. Albright kept a key
   C. She wanted to tell Mrs. Albright about the pancakes
   D. She was cold and wanted to wait somewhere warm
8. Why did Mrs. Albright probably look at Declan "for what seemed like an unnecessarily long time"?
   A. She did not recognize him and wondered who he was
   B. She wanted him to thank her for bringing the key
   C. She was waiting for him to invite her inside
  *D. She guessed that things were not under control
9. Why did the aunt most likely give Birdie ten dollars too?
   A. She always gave both children the same amount
   B. Birdie had asked for money to buy a new book
  *C. She could tell that Birdie had handled the problems
   D. Birdie had finished two chapters of her book
10. What is the story mostly about?
   A. A young girl who learns to cook pancakes from her cousin
  *B. A proud babysitter whose young cousin quietly saves the day
   C. A neighbor who must rescue two children locked outside
   D. A boy who plans a perfect afternoon and follows it exactly
