1. Why did Imogen expect the debate to be easy at first?
   A. She had won every debate she had entered that year
   B. She knew the judges already favored building a park
  *C. She expected to argue for the park she wanted
   D. She had already interviewed the shop owners nearby
2. What reason did Mr. Halvorsen give for assigning Imogen the parking-lot side?
   A. Kwame had asked to argue for the parking lot with her
   B. The other students had already chosen the park side
  *C. She did not believe in it, and that was exactly the point
   D. She knew the rail yard better than anyone in the class
3. Why did Kwame suggest interviewing people on Gresham Street?
  *A. Someone must want the lot, or it would not be proposed
   B. Mr. Halvorsen required every team to interview voters
   C. The park's supporters had refused to answer questions
   D. The city council had asked students for their opinions
4. Which problem did the people on Gresham Street NOT describe?
  *A. Children with no safe place on the street to play
   B. Patients missing appointments for lack of parking
   C. Delivery trucks blocking the street every morning
   D. Customers circling the block and then giving up
5. What does the phrase "the problems had faces" most likely mean?
   A. The problems were printed on the signs along the street
   B. The problems were described in the council's agenda
   C. The problems were easy to see from the rail yard
  *D. The problems belonged to real people she had now met
6. Why did Kwame want to use what Mr. Gallardo had told Imogen?
   A. He thought the judges already knew about it
  *B. It was a concrete example likely to persuade
   C. He wanted to embarrass the shop's landlord
   D. It proved the park would cost more than a lot
7. Why did Imogen believe that leaving out the shop's name would not protect Mr. Gallardo?
   A. Kwame had already told two of the judges about the shop
   B. The shop's name was printed on every boot tag in her notebook
   C. Mr. Gallardo planned to announce the closing at the debate
  *D. Anyone who knew the street would recognize the only such shop there
8. What did one judge's comment suggest about the lost round?
   A. Imogen had spoken too quietly to be heard clearly
   B. Idris and Juno had broken the rules of the debate
  *C. The example they left out might well have won the round
   D. The parking-lot side could never win against parks
9. Why did Imogen appreciate Kwame's silence after he read the ballot?
   A. She was far too tired to discuss the debate any further
  *B. He accepted the cost of her choice without blaming her
   C. She did not want Idris and Juno to hear them argue
   D. He had already told Mr. Halvorsen what had happened
10. What does the sign in Mr. Gallardo's window most likely suggest at the end?
  *A. He may still hope to keep the shop open after all
   B. He has moved his shop to a street with more parking
   C. He has already decided to close before the new year
   D. He has learned that the city will build the parking lot
