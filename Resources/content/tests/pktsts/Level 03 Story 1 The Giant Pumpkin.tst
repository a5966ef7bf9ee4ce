1. Where did Cora and her family live?
   A. In a yellow house next to the fairground
   B. On a big farm far out in the country
   C. In a house in the middle of town
  *D. On a little farm just outside town
2. Why did Grandpa keep only one pumpkin on the vine?
  *A. So all of the plant's water and food would go to it
   B. So the other pumpkins could be sold at the fair
   C. So the vine would not spread across the garden
   D. So the pumpkin would get more sun and stay dry
3. What did Cora put under Bubba, and why?
   A. A wooden board, so it would be easy to slide later
   B. A bedsheet, so it would stay cool on hot days
  *C. An old blanket, so it would not rot on wet ground
   D. Some dry straw, so the rain would drain away
4. What happened on the night of the storm?
   A. The wind knocked Bubba off the vine into the mud
   B. They covered Bubba with a bedsheet and four sticks
   C. Grandpa went out alone and moved a fallen branch
  *D. A branch fell on the leaves, and they dragged it away
5. How did Bubba get into the truck?
  *A. Four neighbors helped roll it up a board
   B. Grandpa and Cora lifted it in with a blanket
   C. A machine from the fair lifted it into the truck
   D. Cora's mom and grandpa rolled it up a ramp
6. What did the judges decide about Bubba?
   A. It won third place and a blue ribbon
   B. It won second place and a yellow ribbon
  *C. It won third place and a yellow ribbon
   D. It won first place for the heaviest pumpkin
7. The story says Cora's "heart sank a little." What does that mean?
  *A. She felt disappointed
   B. She felt out of breath
   C. She felt nervous and shy
   D. She felt jealous of them
8. Why did Cora say she was not sad on the ride home?
   A. She had her picture in the town paper that day
  *B. She had liked growing the pumpkin with her grandpa
   C. She knew Bubba would win first place next year
   D. She liked the ribbon more than a first prize
9. Why does Grandpa say they "will need more neighbors" next year?
   A. The neighbors wanted to enter the contest too
  *B. More pumpkins would mean more heavy lifting
   C. The truck was too small for a giant pumpkin
   D. Cora wanted to invite everyone to the fair
