1. What did Fleming notice on one of his culture plates in September 1928?
   A. The bacteria had grown twice as fast in the area around a mold
   B. A mold had killed the white blood cells he had placed on the plate
  *C. A clear ring around a mold, where the bacteria had not grown
   D. A colony of bacteria that had eaten away a mold on the plate
2. Why did work on penicillin stall for about a decade after 1929?
  *A. The mold made little of it, and it broke down before it was purified
   B. Fleming found that the broth harmed the body's own white blood cells
   C. Few journals would print a finding that came from a spoiled plate
   D. The Oxford team could not find a copy of Fleming's original paper
3. Which member of the Oxford team devised ways to grow the mold and extract penicillin without it breaking down?
   A. Ernst Chain
   B. Howard Florey
   C. Albert Alexander
  *D. Norman Heatley
4. Why was the mouse experiment of May 1940 not enough on its own?
   A. The treated mice fell ill again once the penicillin wore off
  *B. A human would need a dose thousands of times larger than a mouse
   C. Only one of the four treated mice survived until the next morning
   D. The mice had been given a kind of bacteria that rarely harms humans
5. What do the bathtubs, milk churns and bedpans most likely show about the team's work?
  *A. The scientists made do with whatever containers wartime allowed
   B. The mold grew best in containers that had once held milk or water
   C. The hospital wanted to save money on its laboratory glassware
   D. The team hoped to hide its research from wartime inspectors
6. What did the case of Albert Alexander demonstrate?
   A. Penicillin cured humans just as quickly as it had cured the mice
   B. Penicillin worked well on wounds but not on infections of the blood
  *C. Penicillin was powerful, but far more of it was needed to cure
   D. Penicillin lost its strength once it had passed through a patient
7. Which was one of the key improvements made at the laboratory in Peoria?
   A. Growing the mold in ceramic vessels instead of bathtubs
   B. Recovering used penicillin from the urine of patients
   C. Testing penicillin on mice infected with streptococcus
  *D. Adding corn steep liquor to raise the mold's production
8. What does the word "farsighted" most likely mean as it is used in the passage?
   A. Based on observations made from a great distance
  *B. Wise about problems that would come in the future
   C. Spoken too softly to be heard at the back of a hall
   D. Unwilling to consider the dangers close at hand
9. What warning did Fleming give in his Nobel lecture?
   A. The supply of penicillin would soon run short all around the world
   B. Mold kept in laboratories could endanger the scientists nearby
  *C. Doses that were too small could breed resistant bacteria
   D. The drug should be saved for soldiers until the war had ended
10. Which statement best describes the main idea of the passage?
  *A. A lucky observation became a medicine only through years of shared work
   B. Penicillin was found by chance and became a cure within a few months
   C. Fleming deserves nearly all the credit for the discovery and the cure
   D. American industry discovered penicillin after British science failed
