1. How did Audrey feel about the yellow house at first?
   A. She loved its big backyard
   B. She was afraid of the dark, dusty attic
   C. She liked it because Grandma grew up there
  *D. Everything about it felt borrowed, not hers
2. Who drew the map that Audrey found?
  *A. Her grandmother, when she was ten
   B. Her father, when he was a boy
   C. Mr. Eckert, the candy store owner
   D. Delia, a girl who once lived there
3. What had happened to Mr. Eckert's Candy Store?
  *A. A cell phone repair shop had taken its place
   B. The small brick library had taken its place
   C. It had moved to a bigger building in the park
   D. It was still there, but it sold only licorice
4. How did Audrey know that the library stood where the Ghost Barn had been?
   A. A sign on its lawn said it used to be a barn
   B. It was right beside the oak called Old Grumpy
  *C. The iron rooster on its roof matched the map
   D. Caleb found the barn's old door behind it
5. What does the story mean when it says the library "wore it like an old hat"?
   A. The library looked shabby and needed repairs
   B. The rooster was about to blow off the roof
   C. The library was built to look like a barn
  *D. The new building kept a piece of the old one
6. How did Audrey feel when she touched Old Grumpy's bark?
   A. Disappointed that the tree looked smaller than on the map
   B. Worried that they had walked too far from home
  *C. As if she had found a place where her family belonged
   D. Afraid that the scowling face might be real
7. Where was the tin box hidden?
  *A. Behind a stone in the wall by the fence
   B. Under the floor of the hot, dim attic
   C. In a hollow at the bottom of Old Grumpy
   D. Beneath the bicycle rack at the library
8. Which item was NOT in the tin box?
   A. Six glass marbles
  *B. A bag of licorice
   C. A blue hair ribbon
   D. A photograph of a girl
9. Why did Audrey most likely put her own note in the tin?
   A. Her father said the box should never be left empty
  *B. She now felt she belonged there, as Bernie had
   C. She wanted to trick Caleb into a new hunt
   D. She hoped Delia would find it on a visit
10. What does the last sentence of the story show?
   A. The house had been repaired and no longer creaked
   B. Audrey had stopped noticing noises at night
   C. Audrey was too tired after the hunt to hear it
  *D. Audrey had begun to feel at home in the house
