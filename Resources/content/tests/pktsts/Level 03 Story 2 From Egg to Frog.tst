1. What is the tiny black dot in the middle of each egg?
   A. A speck of algae for food
  *B. The baby frog starting to grow
   C. A bubble of air to breathe
   D. A seed that the jelly grows from
2. Why are frog eggs wrapped in clear jelly?
   A. It gives the tadpoles their first meal of algae
   B. It helps the eggs float up to warm sunlight
   C. It hides the black dots from hungry fish
  *D. It guards the eggs and keeps them moist and safe
3. What might you see a tadpole do once it has grown lungs?
  *A. Swim up to the top for a gulp of air
   B. Crawl out onto a rock to rest in the sun
   C. Hide inside the clump of clear jelly
   D. Wiggle its tail to call to other frogs
4. What do most tadpoles eat?
   A. Insects caught with a sticky tongue
   B. Tiny bits of the jelly from their eggs
  *C. Algae that grow on rocks and leaves
   D. Spiders that fall into the pond
5. Which legs does a tadpole grow first?
   A. Two front legs, close to the head
  *B. Two back legs, close to the tail
   C. All four legs at the same time
   D. The front legs, then the back legs
6. What happens to a froglet's tail?
   A. It drops off in the water one day
  *B. Its body soaks it up little by little
   C. It splits to become the back legs
   D. It grows longer to help it swim
7. Why does the froglet's mouth get wider?
  *A. So it can catch insects instead of algae
   B. So it can take bigger gulps of air at the top
   C. So it can make a loud call in the spring
   D. So it can swallow the jelly around the eggs
8. About how long does the change from egg to frog take for many frogs?
   A. One to three weeks
   B. A year or even longer
   C. Six or seven months
  *D. Three or four months
9. What is this article mostly about?
   A. How male frogs call to each other in the spring
   B. How tadpoles find algae to eat in a pond
  *C. How a frog changes as it grows from egg to adult
   D. How big bullfrogs differ from smaller frogs
