1. Why was the voyage from New York to San Francisco so long before the canal opened?
  *A. Ships had to round Cape Horn at the far south of the Americas
   B. Ships had to cross the frozen waters near the Arctic Circle
   C. Ships had to wait in Panama for the rainy season to end
   D. Ships had to unload and carry their cargo across Panama
2. What was the main flaw in Ferdinand de Lesseps's plan?
   A. He copied the locks of Suez, which were far too small for Panama
   B. He chose a route through Colombia instead of one through Panama
   C. He stopped all digging during the rainy season to protect his workers
  *D. He tried to dig at sea level, as at Suez, through mountains and swamps
3. Why did many doctors of the French period fail to stop yellow fever and malaria?
   A. They had no money left for medicine after the company went bankrupt
   B. They believed the diseases came from the workers' food and water
   C. They refused to work in the camps during the rainy season
  *D. They did not know the diseases were spread by mosquitoes
4. How did Panama come to sign a canal treaty with the United States?
   A. Colombia sold Panama to the United States after France failed
   B. France handed its canal land to the United States in 1889
  *C. Panama broke away from Colombia with U.S. backing in 1903
   D. The United States bought the Canal Zone from Colombia in 1904
5. What can the reader infer about William Gorgas's campaign against disease?
   A. It worked mostly because the camps were moved up into the hills
  *B. It depended on the discoveries that Finlay and Reed had made
   C. It succeeded only after the engineers had finished the locks
   D. It ended yellow fever but had no effect at all on malaria
6. Why was John Stevens important to the project?
   A. He led the work all the way to its completion in 1914
   B. He confirmed in Cuba that mosquitoes spread yellow fever
  *C. He backed a canal with locks and rebuilt the railroad
   D. He designed the earthen dam that created Gatun Lake
7. Why does the article say the dam turned the Chagres River "from a problem into a solution"?
   A. The dam stopped the landslides that kept filling the Culebra Cut
  *B. The unruly river now filled a lake that ships could cross
   C. The dam drained the swamps where the mosquitoes had been breeding
   D. The river's water now drove the pumps that filled the locks
8. How is a ship raised in one of the canal's locks?
   A. Powerful pumps push seawater into the lock chamber
  *B. Water from Gatun Lake flows in by gravity
   C. Steam engines on the shore lift it on a platform
   D. The gates let the ocean tide roll in beneath it
9. What does the word "ingenious" most likely mean in the sentence "The plan was ingenious"?
   A. Costly and slow to build
   B. Simple and common
  *C. Clever and original
   D. Risky and untested
10. Which statement best summarizes the article's conclusion?
  *A. The canal rests on failures, discoveries, planning, and the work of many
   B. The French failure showed that the canal should never have been built
   C. The canal was mainly the achievement of its two chief engineers
   D. The new locks of 2016 matter more than the ones opened in 1914
