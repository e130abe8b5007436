CQelTSTrigger
{
    tid = "503";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
            CVyrTSActDirIndicator
            {
                dtype = "7";
                tblidx = "4";
            }
        }
    }
}
