1. Why was this year's inventory different for Luca?
   A. The store was closing for good at the end of the month
  *B. He and his father were doing the count without the others
   C. He had been promoted for the first time to the storeroom
   D. His father had hired an outside firm to help with the count
2. Why had Luca kept the store's books since he was fifteen?
   A. His mother had stopped working at the store to care for her sister
   B. He needed to earn money of his own for his college applications
   C. The store's last employee had quit to work at the new warehouse
  *D. His father's eyesight had grown too weak to read the columns of figures
3. What problem had the store faced for the past four years?
  *A. A huge warehouse store near the highway had drawn away its sales
   B. A fire in the storeroom had destroyed much of its overstock
   C. Its landlord had raised the rent beyond what the family could pay
   D. Its suppliers had stopped selling copper fittings to small shops
4. How did Luca's father already know about the scholarship?
   A. Luca's mother had opened the letter and told him about it
   B. The university had called the store to ask about Luca's reply
  *C. He had seen the thick envelope and noticed how Luca was acting
   D. He had found the letter while Luca was counting in the storeroom
5. What does the comparison to a man carrying a piano up a flight of stairs suggest?
   A. Luca had been straining his back carrying concrete to trucks
  *B. Luca seemed weighed down by something he was keeping to himself
   C. Luca had been moving heavy furniture for customers after hours
   D. Luca had been practicing the piano instead of doing his work
6. What did the sketchbook reveal?
   A. Luca's grandfather had designed the building that houses the store
   B. Luca's mother had once studied architecture at a school in New York
   C. His father had secretly been selling drawings of bridges for years
  *D. His father had given up a place in an architecture program to stay
7. Why does Luca's father most likely show him the sketchbook?
   A. To make Luca feel guilty about leaving the family behind
   B. To persuade Luca to study architecture instead of engineering
  *C. To let Luca see what it costs to stay without truly choosing
   D. To explain why the store's sales had fallen so far in recent years
8. How does Luca's father seem to feel about the life he has lived?
  *A. He values it, but he wishes it had been a choice he made himself
   B. He regrets all of it and wishes he had left town as a young man
   C. He believes it turned out exactly as he had planned as a boy
   D. He never thinks about it now that he has a family and a store
9. What does the statement that "neither one canceled the other" mean?
   A. Luca felt nothing about the decision and waited for others to make it
  *B. Luca wanted to go, yet he did not want to give up the store entirely
   C. Luca was angry with his father and with his mother in equal measure
   D. Luca had decided to stay, though he knew he would regret it later
10. What does the tiny bridge drawn beside Luca's signature most likely represent?
   A. A plan the father has made to build a real bridge near the store
   B. A reminder that the store sells parts for building bridges and sheds
   C. A sign that the father wants Luca to come straight back after school
  *D. The father's blessing, linking his old dream to his son's future
