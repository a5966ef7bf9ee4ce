1. Why do some biologists call a honeybee colony a superorganism?
   A. It contains far more bees than any other kind of insect nest
   B. It survives much longer than any of the bees that belong to it
   C. Its queen controls the actions of every bee by her own dances
  *D. Its members work together so closely that it acts like one creature
2. In what order does a worker usually take on her duties?
   A. Forager first, then nurse, then cleaner of cells
   B. Guard first, then builder of comb, then nurse
  *C. Cleaner of cells first, then nurse, then forager
   D. Nurse first, then forager, then guard at the door
3. How did Karl von Frisch keep track of which bee was which?
  *A. He dabbed each bee with a spot of paint
   B. He raised each bee in a separate glass cell
   C. He fed each one sugar water of a different color
   D. He followed each bee as it flew back from a dish
4. What message does the round dance give to the other bees?
   A. The food is far away, about a kilometer or more
   B. Food lies straight toward the sun from the hive
   C. The hive is in danger and must be guarded now
  *D. Food is close by, and it is well worth searching for
5. A forager waggles straight downward on the comb. What does this most likely tell her sisters?
   A. The food lies a short distance below the hive
  *B. The food lies directly away from the sun
   C. The food lies directly toward the sun
   D. The food lies close enough for a round dance
6. What does the length of each waggle run tell the other bees?
   A. How much food the dancer found
   B. Which way to fly from the hive
  *C. How far away the food lies
   D. How many bees should fly out
7. Why do dancers gradually change the angle of their waggle runs during the day?
  *A. The sun keeps moving across the sky as the hours go past
   B. Tired bees lose track of the direction they first used
   C. The comb slowly tilts as the bees fill it with food
   D. Other bees have already visited the first flowers
8. What does the word "vigor" most likely mean in the sentence about a bee that has found a rich source?
  *A. Strength
   B. Accuracy
   C. Direction
   D. Distance
9. What did the radar study of 2005 show?
   A. That recruits simply followed the scent trails of foragers
  *B. That recruits flew and searched where the dance pointed
   C. That bees can perform the waggle dance in total darkness
   D. That von Frisch had measured the distances incorrectly
10. Which statement best describes the main idea of the article?
   A. Honeybees live in colonies where every worker has one lifelong job
   B. Karl von Frisch was the first scientist to keep bees in glass hives
  *C. Honeybees use dances to tell their sisters where to find food
   D. Radar has proved that scent is more important than dancing
