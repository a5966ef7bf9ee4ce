1. What is the main purpose of the passage?
   A. To prove that private property is always the best protection for shared land
  *B. To challenge the idea that shared resources are doomed without owners or rulers
   C. To trace the long history of dairy farming in the high summer pastures of the Alps
   D. To argue that agreements among nations to protect the oceans cannot succeed
2. What does the word "stark" most likely mean as it is used in the passage?
  *A. Harsh and blunt
   B. Bare and empty
   C. Plain and obvious
   D. Careful and modest
3. Why does the author point out that Hardin used the word tragedy in its older theatrical sense?
   A. To suggest that Hardin meant his essay to be read as a work of fiction
   B. To show that Hardin greatly exaggerated the suffering that overgrazing causes
   C. To point out that Hardin borrowed his pasture from an ancient Greek play
  *D. To stress that Hardin saw the ruin as following from the herders' own choices
4. According to the author, what is the key flaw in Hardin's parable?
   A. It assumes that herders care more for neighbors than for themselves
   B. It assumes that a pasture can feed any number of animals
  *C. It assumes that the herders never talk or make agreements
   D. It assumes that governments are too weak to enforce rules
5. What was the point of the Swiss rule about how many cows a household could send to the summer pasture?
   A. It let the wealthiest families use most of the shared summer grass
  *B. It tied each family's grazing to something the village could check
   C. It was imposed on the villages by a distant national government
   D. It let each family graze as many cows as it could afford to buy
6. Which feature of lasting institutions does the water tribunal of Valencia best illustrate?
   A. Clear boundaries around the shared resource
   B. Penalties that grow for repeated offenses
  *C. A quick and inexpensive way to settle disputes
   D. Rules written by outside experts
7. According to the passage, how do penalties work in the systems that last?
  *A. They start small and grow only for repeated offenses
   B. They are severe from the start, to frighten off cheats
   C. They are set by a distant court that users cannot reach
   D. They are the same for everyone, whatever the offense may be
8. What can the reader infer about the people who designed the Swiss and Valencian systems?
   A. They trusted their neighbors to act out of shared virtue
   B. They relied on distant rulers to punish any wrongdoers
   C. They preferred harsh punishments to quiet agreements
  *D. They expected their neighbors to cheat and planned for it
9. Based on the passage, which global fishing agreement would the author expect to work best?
   A. One that leaves each nation free to set its catch without reporting it
  *B. One that checks catches and answers repeated violations more firmly
   C. One that relies entirely on the goodwill of the fishing crews at sea
   D. One that divides the whole ocean into plots owned by private firms
10. Which statement best describes the author's final judgment of Hardin's parable?
  *A. It treated one possible outcome as if it were certain
   B. It was right that shared land must always be divided up
   C. It described a danger that has never actually occurred
   D. It asked exactly the right question about the village pasture
