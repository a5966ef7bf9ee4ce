1. What did Ida Wells do after her parents died in the yellow fever epidemic of 1878?
   A. She moved at once to Memphis to live with an aunt who taught school there
  *B. She kept the family together by teaching in a country school
   C. She let family friends place her brothers and sisters in other homes
   D. She left her studies to work as a cook for families in Holly Springs
2. What was the final result of the lawsuit Wells brought against the railroad?
   A. A local court awarded her five hundred dollars, and the railroad paid it
   B. The railroad settled out of court and agreed to seat all passengers together
   C. The case was dismissed because she had bitten the conductor's hand
  *D. The state supreme court overturned her victory and made her pay the costs
3. What does the word "correspondent" most likely mean as it is used in the passage?
  *A. A writer who regularly sends articles to newspapers
   B. A clerk who answers all letters on behalf of an editor
   C. A lawyer who argues a case by writing to the court
   D. A reader who sends letters of complaint to a paper
4. Why did the Memphis school board decline to renew her teaching contract in 1891?
   A. She had begun missing classes to travel for her newspaper
   B. She had sued a railroad whose owners sat on the school board
  *C. She had criticized the poor schools provided for Black children
   D. She had urged Black families to leave Memphis for the territories
5. Why did Wells probably rely on the tallies published by white newspapers?
   A. Black newspapers in the South had stopped printing such figures
   B. She could not travel safely to the places where lynchings happened
  *C. Their readers could not easily dismiss those figures as exaggerated
   D. The white newspapers had hired her to check their figures for errors
6. What did Wells conclude about the murder of Thomas Moss and his two partners?
  *A. Their store had been taking customers away from a white grocer
   B. They had been accused of assaulting a white woman in the city
   C. Deputies had mistaken them for robbers inside their own store
   D. They had ignored a warning to close the store and leave Memphis
7. What happened to the Free Speech while Wells was away in the North in 1892?
   A. Its other owners sold it to a white publisher to avoid more trouble
   B. The city closed it down for printing her editorial about lynching
   C. Its staff moved the press to the Oklahoma Territory for safety
  *D. A mob destroyed its office and press, and her life was threatened
8. Which statement best describes the way Wells fought against lynching?
   A. She organized armed patrols to guard the jails in Black neighborhoods
  *B. She gathered evidence herself and published it for a wide audience
   C. She sued each city whose police had failed to stop a mob from killing
   D. She persuaded Congress to pass a federal law against mob violence
9. What did Wells do at the national suffrage parade in Washington in 1913?
  *A. She stepped out of the crowd to march with the Illinois delegation
   B. She marched at the rear of the parade with the other Black marchers
   C. She stayed away and held a meeting of her own club in Chicago instead
   D. She led the members of the Alpha Suffrage Club at the head of the parade
10. What does the passage suggest about how Wells's work was remembered after her death?
   A. It was celebrated during her lifetime and then quickly forgotten for good
   B. It was honored mainly in Britain, where she had lectured on two tours
   C. It was recognized only after her daughter won a Pulitzer Prize for it
  *D. It was long overlooked and received its highest honor only decades later
