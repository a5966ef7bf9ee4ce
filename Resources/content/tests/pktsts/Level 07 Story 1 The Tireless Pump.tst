1. How is cardiac muscle different from the muscles in your arms and legs?
   A. It contracts only when the brain sends it a signal
  *B. It can keep squeezing for a lifetime without rest
   C. It tires quickly but recovers in a few seconds
   D. It rests for several seconds between beats
2. What does the septum do?
   A. It snaps shut to stop blood from flowing backward
   B. It sends out the signal that starts each heartbeat
   C. It carries blood from the right ventricle to the lungs
  *D. It keeps the blood on the heart's two sides from ever mixing
3. The article calls the atria "receiving rooms." What does this most likely mean?
   A. They take in fresh oxygen from the air you breathe
   B. They receive the electrical signals from the brain
   C. They hold spare blood for times when you exercise
  *D. They collect the blood as it flows back into the heart
4. A drop of blood low in oxygen has just entered the right atrium. Where does it go next?
   A. Into the left atrium, and then out through the aorta
   B. Straight into the aorta and back out to the body
  *C. Into the right ventricle, and then on to the lungs
   D. Into the capillaries of the leg through a large vein
5. Why is the wall of the left ventricle thicker than the wall of the right ventricle?
   A. It must hold blood that is heavy with oxygen
   B. It contains the heart's natural pacemaker cells
  *C. It pushes blood to the whole body, not just the lungs
   D. It receives blood from both of the atria at the same time
6. According to the article, what makes the "lub-dub" sound that a doctor hears?
  *A. Valves in the heart snapping shut
   B. The two ventricles squeezing in turn
   C. Blood rushing into the two atria
   D. Blood surging through an artery
7. Why does each signal make the atria squeeze a split second before the ventricles?
   A. So the valves have time to open again after each beat
   B. So the two sides of the heart can beat at different times
  *C. So the atria fill the ventricles before they pump
   D. So the brain can decide whether the heart should speed up
8. What can the reader infer about capillaries from the article?
   A. They carry blood under the highest pressure in the body
  *B. They are where blood trades oxygen and wastes with cells
   C. They carry blood straight back to the left side of the heart
   D. Their thick, stretchy walls are what you feel as a pulse
9. What did William Harvey show in his book of 1628?
  *A. That one supply of blood circles the body again and again
   B. That the heart has four chambers and four separate valves
   C. That a small cluster of cells sets the heartbeat
   D. That the body keeps making new blood from food
10. What is the article mostly about?
   A. How doctors learned to listen to the heart's valves through a stethoscope
   B. How exercise, diet, and sleep keep the heart strong for a lifetime
  *C. How the heart is built and how it keeps blood moving through the body
   D. How William Harvey proved that the blood travels in a closed loop
