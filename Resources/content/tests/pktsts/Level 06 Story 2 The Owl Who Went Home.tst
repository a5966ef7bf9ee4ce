1. Why did Esther privately call the owl "Duster"?
   A. It liked to roll in the dust of its cage
   B. The farmer had found it in a dusty field
   C. Dr. Boyce had written the name on its card
  *D. Its fluff looked like a feather duster
2. How did Dr. Boyce feed the chick?
  *A. With an owl puppet from behind a cloth screen
   B. With her bare hands, while speaking softly
   C. By dropping meat through the top of the cage
   D. By leaving food while the chick was asleep
3. Why could Admiral never be released into the wild?
   A. He had broken a wing when his nest tree fell down
   B. He had been born at the wildlife center
   C. He was too old to fly long distances
  *D. He had imprinted on the people who raised him
4. What does the word "imprinting" mean as it is used in the story?
   A. An owl learning to hunt live mice in a long flight enclosure
   B. Marking an animal with a number on an index card
   C. A chick pressing its footprints into soft ground
  *D. Learning what kind of animal it is from its keeper
5. What did Admiral's greeting at the gate show Esther?
  *A. He did not fear people the way a wild owl would
   B. He was hungry and wanted her to bring his food
   C. He was angry that she had entered his enclosure
   D. He remembered her from her visits to the chick
6. Why did Esther most likely ask to work at the turtle tanks?
   A. To learn how to care for turtles before school began
   B. Because Dr. Boyce said she was not allowed near the owl
  *C. To keep away so the chick would not grow used to her
   D. Because the turtle tanks needed cleaning every day
7. How did Esther follow the owl's progress during the summer?
  *A. On a camera screen in the front office
   B. Through a crack in the cloth screen
   C. By reading notes on the index card
   D. From reports that Dr. Boyce gave her
8. How did the young owl learn to hunt?
   A. Dr. Boyce used the puppet to show it how
  *B. Live mice were released in its flight enclosure
   C. It watched Admiral catch mice in the next pen
   D. It practiced on pieces of meat hung from perches
9. What can the reader infer from the fact that the released owl "did not look at the people at all"?
   A. It was frightened by the sound of the van
  *B. It had stayed wild and was not attached to humans
   C. It could not see well in the fading light
   D. It was angry that it had been kept in a cage
10. Why did Esther most likely sit with Admiral at the end of the story?
   A. She wanted to train him to be released too
   B. Dr. Boyce had asked her to clean his enclosure
  *C. Unlike the wild owl, he needed people's company
   D. She was sad and wanted to hold an owl at last
