1. Why were Eli and Dina raising money?
   A. To pay for their class trip to the shelter
   B. To buy a puppy from the animal shelter
  *C. To buy the shelter blankets and food
   D. To buy new lemons and cups for next time
2. What problem did they have on Saturday morning?
   A. Their sign had washed away in the night
   B. They had run out of lemons and cups
   C. Eli's dad said it was too wet to set up
  *D. Cold rain meant nobody wanted lemonade
3. How much money was in the jar after the first hour?
  *A. Two dollars, both from Eli's dad
   B. Five dollars from a woman in a raincoat
   C. Nothing at all, because no one stopped
   D. Two dollars from a man in a passing car
4. What gave Eli the idea to sell hot cocoa?
   A. A driver who stopped to ask for something hot
   B. A cocoa stand he had seen near the bus stop
  *C. Remembering the cocoa his grandma gave him
   D. A sign the shelter put up asking for cocoa
5. Why did Eli's dad heat the milk?
   A. Eli and Dina were busy painting a new sign
   B. Eli did not know how to make hot cocoa
   C. Dina had to pack up the table and cups
  *D. They could not use the stove by themselves
6. Why did Dina want to move to the bus stop?
  *A. People waited there in the cold with nothing to do
   B. The bus driver had asked them to come and sell cocoa
   C. It was closer to the Hillside Animal Shelter
   D. It had stopped raining on that side of the street
7. What did the woman in the green raincoat probably mean by "lifesavers"?
   A. They had saved her from missing her bus
   B. They were saving the lives of shelter animals
  *C. The warm drink made her wet morning better
   D. They gave her a cup of cocoa for free
8. How much money did Eli and Dina raise in all?
   A. 50 dollars
  *B. 57 dollars
   C. 75 dollars
   D. 52 dollars
9. What happened to the lemonade?
   A. They sold it at the bus stop after lunch
   B. They gave it to the man at the shelter
   C. They poured it out because it had gone sour
  *D. Eli and Dina drank it themselves by the heater
10. What did Eli change in his notebook at the end?
   A. He wrote down a new goal of 100 dollars
  *B. He crossed out "Lemonade" and wrote "Cocoa"
   C. He crossed out the goal and wrote "57 dollars"
   D. He drew a smiling lemon beside the total
