1. Why did Freya lower her forehead onto the lab table when the partners were read?
   A. She had hoped to work with her best friend instead
   B. She was worried that she knew nothing about bridges
   C. Felix had already told the class he would not work with her
  *D. She had long hoped to beat Felix, who was now her partner
2. How would the winning bridge be chosen?
   A. By how little glue and how few sticks the pair had used
   B. By how closely it matched the design of a real bridge
   C. By how long it held the full bucket before it cracked
  *D. By how much weight it held when compared with its own weight
3. Why did Felix first want to build a truss?
  *A. He believed a triangle keeps its shape when pushed on
   B. The Romans had built trusses that were still standing
   C. A truss would use fewer sticks than an arch would need
   D. Ms. Ingram had told the class trusses were strongest
4. How did Freya get her sticks to bend into a curve?
   A. She warmed them with a hair dryer until they bent
  *B. She soaked them in water, then tied them
   C. She clamped them around a bowl for a whole week
   D. She glued short pieces end to end along a curve
5. What happened to the model arch when the books were stacked on it?
   A. It folded in the middle like a drinking straw after four books
   B. It snapped at the top where it was squeezed the hardest
   C. It held all six books without showing any damage at all
  *D. Its ends slid apart until it lay flat, though no stick broke
6. The story says the truss "buckled in the middle." What does "buckled" most likely mean here?
  *A. Bent and gave way under the pressure
   B. Grew heavier under the weight of the books
   C. Was tied together tightly with string
   D. Lifted off the table at both of its ends
7. What did Freya notice when she compared the two broken models?
   A. Both had failed because they used far too much glue
   B. The arch had held more books only because it was heavier
  *C. The truss failed at its top and the arch at its bottom
   D. Both had broken at exactly the same point in the middle
8. What was the main idea of the design the two drew together?
   A. Use only triangles, since the arch had failed completely
   B. Glue an arch and a truss side by side across the same wide gap
  *C. An arch bears the load, a tie joins its feet, triangles brace it
   D. Leave out the arch and double the truss to save on weight
9. Which detail best shows that Freya and Felix had begun to work well together?
   A. They stopped arguing about the bridge altogether
  *B. Each began to hear the other out before judging
   C. They let Ms. Ingram settle each of their disagreements
   D. They split the work so they would rarely need to talk
10. What does the ending of the story suggest?
   A. Felix is embarrassed that their bridge finally broke
  *B. The two are already planning to work together again
   C. Freya plans to ask Ms. Ingram for another partner
   D. The two will go back to competing on every test
