1. What is the author's central claim about the printing press?
  *A. It changed society gradually over a long period, not all at once
   B. It had far less influence on Europe than is commonly believed today
   C. It was in fact invented by someone other than Johannes Gutenberg
   D. It put the scribes of Europe out of work almost immediately
2. How does the author treat the familiar story told at the start of the passage?
   A. As a mere legend that historians have shown to be entirely false
  *B. As an account that is not false but needs to be complicated
   C. As the best available summary of what the printing press did
   D. As a story that printers invented to advertise their own craft
3. According to the passage, why did the earliest printed books resemble manuscripts?
   A. Printers did not yet know how to make a title page
   B. Laws required printed books to imitate handwriting
   C. Scribes were hired to design every page that was printed
  *D. Their buyers expected a book to look a certain way
4. Which feature did most of the earliest printed books lack, according to the passage?
   A. Handwriting-style type
   B. Red headings
  *C. A title page
   D. Painted capitals
5. Why does the author mention the lawsuit that cost Gutenberg control of his workshop?
   A. To show that Gutenberg never finished his famous Bible
   B. To show that scribes used the courts against printers
   C. To show that printing paid well from the very start
  *D. To show how risky the new printing trade could be
6. Why does the author mention scribes who copied printed books by hand?
   A. To show that printed books were full of errors that the scribes then corrected
  *B. To show that the old and new ways of making books existed side by side
   C. To show that the scribes refused to have anything to do with printing
   D. To show that handwritten books had become cheaper than printed ones
7. What does the discussion of Martin Luther mainly illustrate?
  *A. A sudden burst of printing that rested on decades of slower growth
   B. A religious writer who was the first person ever to use printing
   C. An author whose ideas mattered more than the press itself
   D. Proof that printing spread rapidly from its very first years
8. Based on the passage, what advice would the author most likely give someone judging a recent invention?
   A. Assume that it will have no lasting effect on how people live
   B. Credit its inventor alone with whatever changes it may bring
  *C. Do not conclude too early that it has failed to change the world
   D. Reject it if it has not replaced older methods within a year
9. What does the word "profound" most likely mean as it is used in the passage?
  *A. Far-reaching
   B. Mysterious
   C. Scholarly
   D. Serious-minded
10. Which statement best describes the organization of the passage?
   A. A biography of an inventor told in order from childhood to death
  *B. A familiar account, reasons to qualify it and a lesson for the present
   C. A comparison of two inventions and a verdict on which was better
   D. A list of technical improvements followed by a careful summary of their costs
