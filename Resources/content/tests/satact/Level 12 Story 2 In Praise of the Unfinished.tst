1. The main idea of the passage is that
  *A. some unfinished works are valued for qualities finished works cannot offer.
   B. artists should leave their works unfinished in order to seem more profound.
   C. Michelangelo's unfinished sculptures are finer than any of his finished ones.
   D. most unfinished works of art are failures that are best forgotten.
2. The author begins by describing the sculptures in Florence mainly in order to
   A. give a short history of the pope's tomb and of its many revisions.
   B. criticize Michelangelo for failing to finish the work he began.
  *C. introduce a puzzling reaction that the rest of the essay explains.
   D. compare sculpture unfavorably with music and with architecture.
3. According to the passage, one reason unfinished works appeal to viewers is that they
   A. are usually larger and more dramatic than finished works.
  *B. reveal the slow process by which the work was actually made.
   C. were made by artists who lacked the skill to finish them.
   D. are easier to understand than the artist's polished finished works.
4. As it is used in the passage, the word "moving" most nearly means
   A. changing position.
   B. easy to carry.
   C. in constant motion.
  *D. stirring the feelings.
5. The discussion of Schubert's symphony mainly supports the idea that
  *A. an unfinished work can lead a listener to imagine the rest.
   B. composers of that period often abandoned their symphonies.
   C. the missing movements of the symphony were later rediscovered.
   D. a symphony must have four movements to be considered complete.
6. What does the author suggest about the basilica in Barcelona?
   A. Its incompleteness is a source of embarrassment to the city
  *B. Its long construction has made it a shared work of generations
   C. Its unfinished state shows that Gaudi failed to plan his work
   D. Its construction stopped for good when its architect died in 1926
7. When the author warns against overstating the case, the main purpose is to
   A. argue that unfinished works are always superior to finished ones.
   B. describe how artists decide at what point a work is finished.
  *C. admit the limits of the argument and prevent a misunderstanding.
   D. introduce a new example of an unfinished modern masterpiece.
8. According to the author, the unfinished works that move us are almost always
   A. works whose creators died suddenly before completing them.
   B. works left rough on purpose to imitate the style of non finito.
   C. works that were later completed by students of the artist.
  *D. works by artists whose finished pieces we already admire.
9. As it is used in the passage, the word "sentimental" most nearly means
   A. deeply grateful for every kindness.
  *B. led by feeling rather than judgment.
   C. remembering the past accurately.
   D. sad, lonely and fond of long silences.
10. The essay closes by suggesting that the figures in Florence attract crowds because
  *A. visitors see in them something of their own unfinished lives.
   B. the sculptures will one day be completed by modern craftsmen.
   C. people enjoy comparing the rough figures with the polished ones.
   D. visitors admire the story of the pope's long-delayed tomb.
