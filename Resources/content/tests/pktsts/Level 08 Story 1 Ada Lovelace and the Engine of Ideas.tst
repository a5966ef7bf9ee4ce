1. According to the article, why might Lady Byron have insisted that Ada study mathematics?
   A. She wanted Ada to help Babbage finish his engine
   B. She believed that girls were being taught too much poetry
   C. She needed help with her own work in mathematics
  *D. She hoped logic would curb a temperament like Byron's
2. What did Ada's plan for a book called "Flyology" show about her as a child?
  *A. She combined a lively imagination with careful, patient study
   B. She was more interested in birds than in mathematics
   C. She hoped to become a famous poet like her father
   D. She was eager to escape the lessons of her tutors
3. What problem was the Difference Engine designed to solve?
   A. Weaving patterns into cloth by hand took far too long
   B. Sailors had no reliable way to find their position
  *C. Tables worked out by hand were often full of errors
   D. Calculating machines of the time broke down too often
4. How did Ada's reaction to the Difference Engine differ from that of many visitors?
   A. She found it amusing, while others found it rather dull
  *B. She wanted to know how it worked, not just watch it
   C. She doubted that it could work without mistakes
   D. She was more impressed by its size than its gears
5. In the Analytical Engine, what was the "mill"?
   A. The part where numbers were kept until needed
   B. The set of cards that told the machine what to do
   C. The loom that Babbage borrowed his main idea from
  *D. The part where the calculations were carried out
6. What does the word "ambitious" most likely mean in the phrase "an even more ambitious idea"?
   A. Borrowed from the work of other inventors
   B. Likely to be finished quickly and without much cost
  *C. Aiming to achieve something large and difficult
   D. Kept secret from rival mathematicians
7. What was Ada originally asked to do with Luigi Menabrea's article?
   A. Check its mathematics before it was printed
  *B. Translate it from French into English
   C. Turn it into a lecture to be given in Italy
   D. Shorten it for readers in London
8. Why do many historians call Note G the first published computer program?
   A. It explained how punched cards were made
   B. It proved that the engine had been built
   C. It was the first article about computing
  *D. It set out the steps for a machine to follow
9. Which statement best describes the difference between Babbage's and Ada's views of the engine?
  *A. Babbage saw a calculator; Ada saw it handling any symbols
   B. Babbage saw it as a loom, while Ada saw it as a calculator
   C. Babbage thought it could think, while Ada said it could not
   D. Babbage wanted it to compose music, while Ada wanted tables
10. Why was the Analytical Engine never built?
  *A. Babbage lacked money and its parts were too hard to make
   B. The government decided the machine was not needed
   C. Ada's notes showed that the design could never have worked
   D. Babbage lost interest after Ada died in 1852
